// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's INI text, checked against Qt's own INI format: what one writes the other reads.
#include "session/ini_text_format.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

namespace peldo::testing {
namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Files that no QSettings object of this process has seen. QSettings shares what it has read or written of a file
// among all its objects over that path, whatever their format, and reads the file again only when its size or
// time changed: a format can only be tested over a path of its own.
class FreshFiles {
public:
    QString with(const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QStringLiteral("%1.ini").arg(++m_count));
        writeBytes(path, bytes);
        return path;
    }

private:
    QTemporaryDir m_dir;
    int m_count = 0;
};

const QList<QVariant>& storedValues()
{
    static const QList<QVariant> values = {
        QString(), QStringLiteral("JOUEUR 1"), QStringLiteral("DUPONT, JEAN"), QStringLiteral("  DEVANT"),
        QStringLiteral("DERRIERE  "), QStringLiteral("A;B=C"), QStringLiteral("\"ENTRE\""), QStringLiteral("BARRE\\OBLIQUE"),
        QStringLiteral("ÉLODIE ÇA ŒUF"), QStringLiteral("@AROBASE"), QStringLiteral("@@DEUX"),
        QStringLiteral("@Variant(\\0)"), QStringLiteral("LIGNE\r\nCOUPEE"), QString(QChar(0)) + QStringLiteral("1F"),
        QStringLiteral("\t\x01\x1f""A"), QStringLiteral("#[DIESE]"), QStringLiteral("日本"), QStringLiteral("\x7f"),
        QStringLiteral("0,0,1024,768"), QStringLiteral("Ω\U0001F600\uFEFFA"),
    };
    return values;
}

// Each value under its own key, in the game's section and at the root.
void writeAll(QSettings& settings)
{
    for (qsizetype i = 0; i < storedValues().size(); ++i) {
        settings.setValue(QStringLiteral("QVLPELDO/V%1").arg(i), storedValues()[i]);
        settings.setValue(QStringLiteral("R%1").arg(i), storedValues()[i]);
    }
    settings.sync();
}

void expectAllRead(const QSettings& settings)
{
    for (qsizetype i = 0; i < storedValues().size(); ++i) {
        EXPECT_EQ(settings.value(QStringLiteral("QVLPELDO/V%1").arg(i)), storedValues()[i]) << i;
        EXPECT_EQ(settings.value(QStringLiteral("R%1").arg(i)), storedValues()[i]) << i;
    }
}

// A value as the game takes it: a list (what Qt makes of bare commas) is one text, joined again.
QVariant asText(const QVariant& value)
{
    return value.typeId() == QMetaType::QStringList ? QVariant(value.toStringList().join(QStringLiteral(", "))) : value;
}

TEST(IniTextFormat, ReadsWhatQtsIniFormatWritesAndWritesWhatItReads)
{
    FreshFiles files;
    const QString fromQt = files.with({});
    {
        QSettings qt(fromQt, QSettings::IniFormat);
        writeAll(qt);
    }
    expectAllRead(QSettings(files.with(readBytes(fromQt)), iniTextFormat()));

    const QString fromGame = files.with({});
    {
        QSettings game(fromGame, iniTextFormat());
        writeAll(game);
    }
    expectAllRead(QSettings(files.with(readBytes(fromGame)), QSettings::IniFormat));
}

// Texts that Qt's INI format does not bring back (it drops a byte order mark in front and writes a lone surrogate
// as '?') come back from the game's.
TEST(IniTextFormat, TextsQtLosesReadBackTheSame)
{
    const QString texts[] = {
        QStringLiteral("\uFEFFA"),
        QChar(0xD800) + QStringLiteral("A"),
        QStringLiteral("A") + QChar(0xDC00),
    };
    FreshFiles files;
    for (const QString& text : texts) {
        const QString path = files.with({});
        QSettings(path, iniTextFormat()).setValue(QStringLiteral("QVLPELDO/NOM1"), text);
        EXPECT_EQ(QSettings(files.with(readBytes(path)), iniTextFormat()).value(QStringLiteral("QVLPELDO/NOM1")), text)
            << readBytes(path).constData();
    }
}

// The game's own settings as an earlier release wrote them, through Qt's INI format: they read as they were
// written, and a save changes nothing but the value it sets.
TEST(IniTextFormat, AnEarlierReleasesSettingsReadAsWrittenAndSaveUnchanged)
{
    const std::pair<const char*, const char*> settings[] = {
        {"NOM1", "\xc3\x89LODIE"}, {"NOM2", "DUPONT, JEAN"}, {"Son", "1"},
        {"Points", "500"},         {"PleinEcran", "0"},      {"Fenetre", "0,0,1024,768"},
    };
    FreshFiles files;
    const QString fromQt = files.with({});
    {
        QSettings qt(fromQt, QSettings::IniFormat);
        for (const auto& [name, text] : settings)
            qt.setValue(QStringLiteral("QVLPELDO/") + QLatin1String(name), QString::fromUtf8(text));
    }
    const QByteArray written = readBytes(fromQt);
    const QString path = files.with(written);
    {
        QSettings game(path, iniTextFormat());
        for (const auto& [name, text] : settings)
            EXPECT_EQ(game.value(QStringLiteral("QVLPELDO/") + QLatin1String(name)), QString::fromUtf8(text)) << name;
        game.setValue(QStringLiteral("QVLPELDO/Son"), QStringLiteral("0"));
    }
    QByteArray expected = written;
    expected.replace("\nSon=1\n", "\nSon=0\n");
    EXPECT_EQ(readBytes(path), expected);
}

// Lines written by hand in the game's section. Whatever is read as text reads as Qt reads it; anything else (Qt
// would read most of these too, each in its own way) is no text, and the line is written back as it stood.
TEST(IniTextFormat, HandWrittenLinesReadAsQtReadsThemOrAreKeptAsTheyStood)
{
    struct Row {
        const char* line;
        const char* text; // nullptr: kept
    };
    const Row rows[] = {
        {"NOM1=ALICE", "ALICE"},
        {"  NOM1 =  ALICE  \r", "ALICE"},
        {"NOM1=\"  A;B=C, D  \"", "  A;B=C, D  "},
        {"NOM1=ANNE, PAUL", "ANNE, PAUL"},
        {"NOM1=\\x41\\102\\\"\\\\\\t", "AB\"\\\t"},
        {"NOM1=\\xc9LODIE \\x152UF", "ÉLODIE ŒUF"},
        {"NOM1=\xc3\x89LODIE", "ÉLODIE"},
        {"NOM1=@@AROBASE", "@AROBASE"},
        {"NOM1=", ""},
        {"NOM1=\"\"", ""},
        {"NOM1=A=B", "A=B"},
        {"NOM1=#[DIESE]", "#[DIESE]"},
        {"NOM1=ALICE ; commentaire", nullptr},
        {"NOM1=\"DEUX", nullptr},
        {"NOM1=\"A\"B", nullptr},
        {"NOM1=\"A, B\", C", nullptr},
        {"NOM1=SUITE\\", nullptr},
        {"NOM1=\\q", nullptr},
        {"NOM1=\\xZ", nullptr},
        {"NOM1=A\tB", nullptr},
        {"NOM1=\xff\xfe", nullptr},
        {"NOM1=@AROBASE", nullptr},
        {"; NOM1=BOB", nullptr},
        {"sans egal", nullptr},
        {"NOM\\1=X", nullptr},
        {"N%4FM1=X", nullptr},
    };
    FreshFiles files;
    const QString key = QStringLiteral("QVLPELDO/NOM1");
    for (const Row& row : rows) {
        const QByteArray line(row.line);
        const QByteArray text = "[QVLPELDO]\n" + line + "\nSon=1\n";
        const QString path = files.with(text);
        QSettings game(path, iniTextFormat());
        if (row.text) {
            EXPECT_EQ(game.value(key), QString::fromUtf8(row.text)) << row.line;
            EXPECT_EQ(asText(QSettings(files.with(text), QSettings::IniFormat).value(key)), QString::fromUtf8(row.text))
                << row.line;
            continue;
        }
        EXPECT_NE(game.value(key).typeId(), QMetaType::QString) << row.line;
        game.setValue(QStringLiteral("QVLPELDO/Son"), QStringLiteral("0"));
        game.sync();
        const QByteArray written = readBytes(path);
        EXPECT_TRUE(written.contains("\n" + line + "\n")) << row.line << "\n" << written.constData();
        EXPECT_TRUE(written.contains("\nSon=0\n")) << written.constData();
    }
}

// Sections, the root, comments and a section the game does not know, in a CR LF file with a byte order mark: the
// game's values are read and rewritten, each section once; the lines not understood follow, as they stood, under
// their headings; and the file written reads back to itself.
TEST(IniTextFormat, LinesNotUnderstoodGoBackUnderTheirHeadingsAfterTheValues)
{
    const QByteArray text =
        "\xEF\xBB\xBF; r\xc3\xa9glages\r\nA=1\r\n[general]\r\nB=2\r\n  [ QVLPELDO ]\r\nNOM1=ALICE\r\n"
        "sans egal\r\n[Autre%20Nom]\r\nNOM1=X\r\n\r\n[QVLPELDO]\r\nSon=0\r\n";
    FreshFiles files;
    const QString path = files.with(text);
    const QSettings qt(files.with(text), QSettings::IniFormat);
    const QString read[][2] = {{QStringLiteral("A"), QStringLiteral("1")},
                               {QStringLiteral("B"), QStringLiteral("2")},
                               {QStringLiteral("QVLPELDO/NOM1"), QStringLiteral("ALICE")},
                               {QStringLiteral("QVLPELDO/Son"), QStringLiteral("0")}};
    {
        QSettings game(path, iniTextFormat());
        for (const auto& [key, text] : read) {
            EXPECT_EQ(game.value(key), text) << key.toStdString();
            EXPECT_EQ(qt.value(key), text) << key.toStdString();
        }
        EXPECT_TRUE(qt.contains(QStringLiteral("Autre Nom/NOM1")));
        EXPECT_FALSE(game.contains(QStringLiteral("Autre Nom/NOM1")));
        game.setValue(QStringLiteral("QVLPELDO/Son"), QStringLiteral("1"));
    }
    const QByteArray expected =
        "[General]\nA=1\nB=2\n\n[QVLPELDO]\nNOM1=ALICE\nSon=1\n\n"
        "[General]\n; r\xc3\xa9glages\r\n  [ QVLPELDO ]\r\nsans egal\r\n[Autre%20Nom]\r\nNOM1=X\r\n";
    EXPECT_EQ(readBytes(path), expected);
    {
        QSettings game(path, iniTextFormat());
        game.setValue(QStringLiteral("QVLPELDO/Son"), QStringLiteral("0"));
    }
    QByteArray again = expected;
    again.replace("Son=1", "Son=0");
    EXPECT_EQ(readBytes(path), again);
}

// A value stored as a serialised Qt type is never decoded (a hostile one would allocate gigabytes), reads as
// no text, and is written back as it stood.
TEST(IniTextFormat, TypedValuesAreKeptAsTheyStoodAndNeverDecoded)
{
    const QByteArray typed[] = {
        // A list of 0x7FFFFFFF strings.
        "@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)",
        "@ByteArray(ABC)",
        "@Rect(1 2 3 4)",
        "\"@Size(1, 2)\"",
        "X, @Point(1 2)",
        // Cut short by the end of the file: a line never takes the next one with it.
        "\"@Variant(\\0)",
    };
    FreshFiles files;
    for (const QByteArray& value : typed) {
        const QString path = files.with("[QVLPELDO]\nNOM1=" + value + "\nNOM2=BOB");
        {
            QSettings game(path, iniTextFormat());
            EXPECT_EQ(game.value(QStringLiteral("QVLPELDO/NOM1")).typeId(), QMetaType::QByteArray) << value.constData();
            EXPECT_EQ(game.value(QStringLiteral("QVLPELDO/NOM2")), QStringLiteral("BOB")) << value.constData();
            game.setValue(QStringLiteral("QVLPELDO/NOM2"), QStringLiteral("ANNE"));
        }
        EXPECT_EQ(readBytes(path), "[QVLPELDO]\nNOM1=" + value + "\nNOM2=ANNE\n");
    }
}

// Only the game's kind of names and texts are written: anything else fails the save and leaves the file as it was,
// rather than being written in a form the reader would not give back.
TEST(IniTextFormat, NamesAndValuesItCannotWriteFailTheSave)
{
    const std::pair<const char*, QVariant> rows[] = {
        {"QVLPELDO/NOM 1", QStringLiteral("X")},
        {"QVLPELDO/A/B", QStringLiteral("X")},
        {"\xc3\x89T\xc3\x89", QStringLiteral("X")},
        {"General/NOM1", QStringLiteral("X")},
        {"QVLPELDO/NOM1", QStringList{QStringLiteral("A"), QStringLiteral("B")}},
        {"QVLPELDO/NOM1", 5},
    };
    FreshFiles files;
    for (const auto& [key, value] : rows) {
        // A file each: a change that could not be written stays pending for its file in this process.
        const QString path = files.with("[QVLPELDO]\nNOM1=ALICE\n");
        QSettings game(path, iniTextFormat());
        game.setValue(QString::fromUtf8(key), value);
        game.sync();
        EXPECT_EQ(game.status(), QSettings::AccessError) << key;
        EXPECT_EQ(readBytes(path), "[QVLPELDO]\nNOM1=ALICE\n") << key;
    }
}

} // namespace
} // namespace peldo::testing
