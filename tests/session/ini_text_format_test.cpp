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

const QList<QVariant>& storedValues()
{
    static const QList<QVariant> values = {
        QString(), QStringLiteral("JOUEUR 1"), QStringLiteral("DUPONT, JEAN"), QStringLiteral("  DEVANT"),
        QStringLiteral("DERRIERE  "), QStringLiteral("A;B=C"), QStringLiteral("\"ENTRE\""), QStringLiteral("BARRE\\OBLIQUE"),
        QStringLiteral("ÉLODIE ÇA ŒUF"), QStringLiteral("@AROBASE"), QStringLiteral("@@DEUX"),
        QStringLiteral("@Variant(\\0)"), QStringLiteral("LIGNE\r\nCOUPEE"), QString(QChar(0)) + QStringLiteral("1F"),
        QStringLiteral("\t\x01\x1f""A"), QStringLiteral("#[DIESE]"), QStringLiteral("日本"), QStringLiteral("\x7f"),
        QStringList{QStringLiteral("ANNE"), QStringLiteral("PAUL")},
        QStringList{QStringLiteral("A, B"), QStringLiteral(" C "), QStringLiteral("@D"), QString()},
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

TEST(IniTextFormat, ReadsWhatQtsIniFormatWritesAndWritesWhatItReads)
{
    QTemporaryDir dir;
    const QString fromQt = dir.filePath(QStringLiteral("qt.ini"));
    {
        QSettings qt(fromQt, QSettings::IniFormat);
        writeAll(qt);
    }
    expectAllRead(QSettings(fromQt, iniTextFormat()));

    const QString fromGame = dir.filePath(QStringLiteral("game.ini"));
    {
        QSettings game(fromGame, iniTextFormat());
        writeAll(game);
    }
    expectAllRead(QSettings(fromGame, QSettings::IniFormat));
}

// Files written by hand: sections, comments, quotes over several lines, escapes, lines that go on.
TEST(IniTextFormat, HandWrittenTextReadsAsQtReadsIt)
{
    const QByteArray files[] = {
        "\xEF\xBB\xBF[QVLPELDO]\nNOM1 = ALICE ; un commentaire\n; NOM2=BOB\nSon=1",
        "A=1\r\n[general]\r\nB=2\r\n[%General]\r\nC=3\r\n[Autre%20Nom]\r\nD\\E=4\r\n[QVLPELDO\nNOM1=X",
        "[QVLPELDO]\nNOM1=\"DEUX\nLIGNES\"\nNOM2=SUITE\\\n  ICI\nSon=\\x41\\102\\q\\\"\nPOINTS=a ,  b  , \"c \",\\t\n",
        "[QVLPELDO]\nNOM1=\"sans fin\nNOM2==égal\nsans egal\n  [  QVLPELDO  ]  \nSon=\xff\xfe",
    };
    QTemporaryDir dir;
    int n = 0;
    for (const QByteArray& text : files) {
        const QString path = dir.filePath(QStringLiteral("hand%1.ini").arg(++n));
        writeBytes(path, text);
        const QSettings qt(path, QSettings::IniFormat);
        const QSettings game(path, iniTextFormat());
        EXPECT_EQ(game.allKeys(), qt.allKeys()) << text.constData();
        for (const QString& key : qt.allKeys())
            EXPECT_EQ(game.value(key), qt.value(key)) << key.toStdString() << " in " << text.constData();
    }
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
    };
    QTemporaryDir dir;
    int n = 0;
    for (const QByteArray& value : typed) {
        // One file each: QSettings reads a file again only when its size or time changed.
        const QString path = dir.filePath(QStringLiteral("typed%1.ini").arg(++n));
        writeBytes(path, "[QVLPELDO]\nNOM1=" + value + "\nNOM2=BOB\n");
        {
            QSettings game(path, iniTextFormat());
            EXPECT_EQ(game.value(QStringLiteral("QVLPELDO/NOM1")).typeId(), QMetaType::QByteArray) << value.constData();
            game.setValue(QStringLiteral("QVLPELDO/NOM2"), QStringLiteral("ANNE"));
        }
        EXPECT_EQ(readBytes(path), "[QVLPELDO]\nNOM1=" + value + "\nNOM2=ANNE\n");
    }
    // A value cut short by the end of the file is dropped rather than written back to swallow the next line.
    const QString path = dir.filePath(QStringLiteral("cut.ini"));
    writeBytes(path, "[QVLPELDO]\nNOM1=\"@Variant(\\0)");
    {
        QSettings game(path, iniTextFormat());
        game.setValue(QStringLiteral("QVLPELDO/NOM2"), QStringLiteral("ANNE"));
    }
    EXPECT_EQ(readBytes(path), "[QVLPELDO]\nNOM2=ANNE\n");
}

} // namespace
} // namespace peldo::testing
