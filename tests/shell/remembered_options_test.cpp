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
        rig.click("RadioButton3");  // "Deux joueurs simultanés"
        rig.click("RadioButton11"); // "Mots de 8 lettres"
        rig.click("CheckBox1");     // per-word limit
        rig.get<SpinField>("SpinEdit3")->setValue(25);
        rig.get<SpinField>("SpinEdit2")->setValue(750);
        rig.click("RadioButton6"); // "1/4 de seconde"
        rig.click("screenKeyboard"); // on by default
        QtSettingsStore store(path);
        ASSERT_TRUE(inisauve(rig.form.controls(), store));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    for (const char* line : {"\nJoueurs=3\n", "\nLongueur=8\n", "\nLimiteMot=1\n", "\nSecondes=25\n", "\nPoints=750\n",
                             "\nVitesse=1\n", "\nPartie=1\n", "\nClavierEcran=0\n"})
        EXPECT_TRUE(text.contains(line)) << line << text.constData();

    FormRig next;
    const QtSettingsStore store(path);
    iniread(next.form.controls(), store);
    EXPECT_TRUE(next.form.controls().isChecked(ctl::RadioButton3));
    EXPECT_TRUE(next.form.controls().isChecked(ctl::RadioButton11));
    EXPECT_TRUE(next.form.controls().isChecked(ctl::CheckBox1));
    EXPECT_EQ(next.form.controls().value(ctl::SpinEdit3), 25);
    EXPECT_EQ(next.form.controls().value(ctl::SpinEdit2), 750);
    EXPECT_TRUE(next.form.controls().isChecked(ctl::RadioButton6));
    EXPECT_FALSE(next.form.controls().isChecked(ctl::RadioButton7));
    EXPECT_FALSE(next.form.controls().isChecked(ctl::screenKeyboard));
    EXPECT_TRUE(next.get("letterKeys")->isHidden()) << "the keyboard follows its option";
}

} // namespace
} // namespace peldo::testing
