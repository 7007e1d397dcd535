// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/settings.h"
#include "session/qt_settings_store.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace peldo::testing {
namespace {

void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

QByteArray readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(QtSettingsStore, LivesInThePlayersConfigurationFolderUnderTheGamesNames)
{
    const QtSettingsStore store;
    EXPECT_EQ(store.location(), QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                    QStringLiteral("/QUILVANE/QVLPELDO.ini"));
}

TEST(QtSettingsStore, WhatOneRunSavesTheNextReads)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QUILVANE/QVLPELDO.ini"));
    GameOptions before;
    before.name1 = QStringLiteral("DUPONT, JEAN");
    before.name2 = QString();
    before.sound = false;
    {
        QtSettingsStore store(path);
        ASSERT_TRUE(writeSettings(before, store));
    }
    const QByteArray text = readText(path);
    EXPECT_TRUE(text.startsWith("[QVLPELDO]\n")) << text.constData();
    EXPECT_TRUE(text.contains("\nSon=0\n")) << text.constData();

    const QtSettingsStore store(path);
    const GameOptions after = readSettings(store);
    EXPECT_EQ(after.name1, QStringLiteral("DUPONT, JEAN"));
    EXPECT_EQ(after.name2, QString());
    EXPECT_FALSE(after.sound);
}

// Values written by hand or by another program: text is read as text, anything else counts as absent.
TEST(QtSettingsStore, ValuesOfAnotherTypeCountAsAbsent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QVLPELDO.ini"));
    writeText(path, "[QVLPELDO]\nNOM1=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\nNOM2=ANNE, PAUL\nSon=@ByteArray(0)\n");
    const QtSettingsStore store(path);
    const GameOptions read = readSettings(store);
    EXPECT_EQ(read.name1, QStringLiteral("JOUEUR 1"));
    // A bare text with a comma is one name, not a list.
    EXPECT_EQ(read.name2, QStringLiteral("ANNE, PAUL"));
    EXPECT_TRUE(read.sound);

    writeText(path, "[QVLPELDO]\nNOM1=\nNOM2=anne\nSon=0\n");
    const QtSettingsStore plain(path);
    const GameOptions again = readSettings(plain, read);
    EXPECT_EQ(again.name1, QString());
    EXPECT_EQ(again.name2, QStringLiteral("ANNE"));
    EXPECT_FALSE(again.sound);
}

// A name holding a line break, written by hand: read as one name without it, so a result stays one line.
TEST(QtSettingsStore, NameWithALineBreakIsReadAsOneLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QVLPELDO.ini"));
    writeText(path, "[QVLPELDO]\nNOM1=\"LIGNE1\\r\\nLIGNE2\"\n");
    const QtSettingsStore store(path);
    EXPECT_EQ(readSettings(store).name1, QStringLiteral("LIGNE1LIGNE2"));
}

TEST(QtSettingsStore, MalformedFileIsReplacedAtTheNextSave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QVLPELDO.ini"));
    writeText(path, "[QVLPELDO\nNOM1=\"unterminated\n\xff\xfe");
    QtSettingsStore store(path);
    EXPECT_TRUE(writeSettings(readSettings(store), store));
    const QtSettingsStore again(path);
    EXPECT_EQ(again.value(QStringLiteral("NOM2")), QStringLiteral("JOUEUR 2"));
}

// A store that cannot be written (here its folder would have to be made inside a plain file,
// which no user can do) says so.
TEST(QtSettingsStore, StoreThatCannotBeWrittenSaysSo)
{
    QTemporaryDir dir;
    writeText(dir.filePath(QStringLiteral("plain")), "x");
    QtSettingsStore store(dir.filePath(QStringLiteral("plain/QUILVANE/QVLPELDO.ini")));
    EXPECT_FALSE(writeSettings(GameOptions(), store));
    EXPECT_TRUE(store.location().endsWith(QStringLiteral("plain/QUILVANE/QVLPELDO.ini")));
}

} // namespace
} // namespace peldo::testing
