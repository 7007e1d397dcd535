// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/fake_controls.h"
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
    FakeControls before;
    before.setText(ctl::nameField1, QStringLiteral("DUPONT, JEAN"));
    before.setText(ctl::nameField2, QString());
    before.setChecked(ctl::soundBox, false);
    {
        QtSettingsStore store(path);
        ASSERT_TRUE(writeSettings(before, store));
    }
    const QByteArray text = readText(path);
    EXPECT_TRUE(text.startsWith("[QVLPELDO]\n")) << text.constData();
    EXPECT_TRUE(text.contains("\nSon=0\n")) << text.constData();

    FakeControls after;
    const QtSettingsStore store(path);
    readSettings(after, store);
    EXPECT_EQ(after.text(ctl::nameField1), QStringLiteral("DUPONT, JEAN"));
    EXPECT_EQ(after.text(ctl::nameField2), QString());
    EXPECT_FALSE(after.isChecked(ctl::soundBox));
}

// Values written by hand or by another program: text is read as text, anything else counts as absent.
TEST(QtSettingsStore, ValuesOfAnotherTypeCountAsAbsent)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QVLPELDO.ini"));
    writeText(path, "[QVLPELDO]\nNOM1=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x5)\nNOM2=ANNE, PAUL\nSon=@ByteArray(0)\n");
    FakeControls controls;
    const QtSettingsStore store(path);
    readSettings(controls, store);
    EXPECT_EQ(controls.text(ctl::nameField1), QStringLiteral("JOUEUR 1"));
    // A bare text with a comma is one name, not a list.
    EXPECT_EQ(controls.text(ctl::nameField2), QStringLiteral("ANNE, PAUL"));
    EXPECT_TRUE(controls.isChecked(ctl::soundBox));

    writeText(path, "[QVLPELDO]\nNOM1=\nNOM2=anne\nSon=0\n");
    const QtSettingsStore plain(path);
    readSettings(controls, plain);
    EXPECT_EQ(controls.text(ctl::nameField1), QString());
    EXPECT_EQ(controls.text(ctl::nameField2), QStringLiteral("ANNE"));
    EXPECT_FALSE(controls.isChecked(ctl::soundBox));
}

// A name holding a line break, written by hand: read as one name without it, so a result stays one line.
TEST(QtSettingsStore, NameWithALineBreakIsReadAsOneLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QVLPELDO.ini"));
    writeText(path, "[QVLPELDO]\nNOM1=\"LIGNE1\\r\\nLIGNE2\"\n");
    FakeControls controls;
    const QtSettingsStore store(path);
    readSettings(controls, store);
    EXPECT_EQ(controls.text(ctl::nameField1), QStringLiteral("LIGNE1LIGNE2"));
}

TEST(QtSettingsStore, MalformedFileIsReplacedAtTheNextSave)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QVLPELDO.ini"));
    writeText(path, "[QVLPELDO\nNOM1=\"unterminated\n\xff\xfe");
    QtSettingsStore store(path);
    FakeControls controls;
    readSettings(controls, store);
    EXPECT_TRUE(writeSettings(controls, store));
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
    FakeControls controls;
    EXPECT_FALSE(writeSettings(controls, store));
    EXPECT_TRUE(store.location().endsWith(QStringLiteral("plain/QUILVANE/QVLPELDO.ini")));
}

} // namespace
} // namespace peldo::testing
