// SPDX-License-Identifier: GPL-3.0-or-later
// The options go through the real settings file and the real controls from one run to the next.
#include "form_rig.h"
#include "support/qstring_printer.h"

#include "session/settings.h"
#include "session/qt_settings_store.h"
#include "widgets/spin_field.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace peldo::testing {
namespace {

TEST(RememberedOptions, WhatOneWindowSavesTheNextShowsAndTheFileKeepsItsTextForm)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("QVLPELDO.ini"));
    {
        FormRig rig;
        rig.click("playersSharingGrid");  // "Deux joueurs simultanés"
        rig.click("length8"); // "Mots de 8 lettres"
        rig.click("wordTimeLimitBox");     // per-word limit
        rig.get<SpinField>("secondsField")->setValue(25);
        rig.get<SpinField>("pointsField")->setValue(750);
        rig.click("slowReveal"); // "1/4 de seconde"
        rig.click("screenKeyboard"); // on by default
        QtSettingsStore store(path);
        // What the player clicked reached the game's options, which the close writes.
        ASSERT_TRUE(writeSettings(rig.form.engine().playerOptions(), store));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    for (const char* line : {"\nJoueurs=3\n", "\nLongueur=8\n", "\nLimiteMot=1\n", "\nSecondes=25\n", "\nPoints=750\n",
                             "\nVitesse=1\n", "\nPartie=1\n", "\nClavierEcran=0\n"})
        EXPECT_TRUE(text.contains(line)) << line << text.constData();

    FormRig next;
    const QtSettingsStore store(path);
    next.form.engine().loadOptions(readSettings(store));
    EXPECT_TRUE(next.form.controls().isChecked(ctl::playersSharingGrid));
    EXPECT_TRUE(next.form.controls().isChecked(ctl::length8));
    EXPECT_TRUE(next.form.controls().isChecked(ctl::wordTimeLimitBox));
    EXPECT_EQ(next.form.controls().value(ctl::secondsField), 25);
    EXPECT_EQ(next.form.controls().value(ctl::pointsField), 750);
    EXPECT_TRUE(next.form.controls().isChecked(ctl::slowReveal));
    EXPECT_FALSE(next.form.controls().isChecked(ctl::fastReveal));
    EXPECT_FALSE(next.form.controls().isChecked(ctl::screenKeyboard));
    EXPECT_TRUE(next.get("letterKeys")->isHidden()) << "the keyboard follows its option";
}

} // namespace
} // namespace peldo::testing
