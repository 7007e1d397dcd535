// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace peldo {

// The window's controls that the game reads and writes, by their layout names.
// Options are read from them at the moment they are needed, never copied.
enum class Ctl {
    // Main window.
    Ecran, Label1, LabelGrille, RxLabel2, RxLabel5, RxLabel6,
    TpsGlobal, tps,
    button1, GradBtn1, GradBtn9,
    nom1, nom2, S1, S2,
    // Options panel.
    Panel1,
    RadioButton1, RadioButton2, RadioButton3,                 // players
    RadioButton8, RadioButton9, RadioButton10, RadioButton11, RadioButton12, RadioButton13, // word length
    RadioButton4, RadioButton5,                               // game type
    SpinEdit2, SpinEdit1, SpinEdit4,                          // points, words, minutes
    CheckBox3, CheckBox1, SpinEdit3,                          // second letter, per-word limit, seconds
    CheckBox4, RadioButton6, RadioButton7,                    // sound, reveal speed
    Edit1, Edit2, ListBox1,
    // Help, results, dictionary and message panels.
    Panel4, Panel3, ListBox3, Panel2, ListBox2, CheckBox2, Label10,
    qvlPanel1, RxLabel1, RxLabel3,
    // Timers.
    Timer1, horloge, Timer2,
};

class Controls {
public:
    virtual ~Controls() = default;

    // Caption of a button or label, text of an edit field.
    virtual QString text(Ctl c) const = 0;
    virtual void setText(Ctl c, const QString& text) = 0;

    // Check boxes and radio buttons; checking a radio button unchecks the others of its group.
    virtual bool isChecked(Ctl c) const = 0;
    virtual void setChecked(Ctl c, bool checked) = 0;

    // A spin field's value as read: a text that is not a whole number reads as the field's minimum.
    virtual int value(Ctl c) const = 0;

    virtual bool isEnabled(Ctl c) const = 0; // for timers: whether it runs
    virtual void setEnabled(Ctl c, bool enabled) = 0;
    virtual bool isVisible(Ctl c) const = 0;
    virtual void setVisible(Ctl c, bool visible) = 0;
    virtual void setLeft(Ctl c, int x) = 0;
    virtual void setFocus(Ctl c) = 0;

    // Progress bars.
    virtual void setMaximum(Ctl c, int maximum) = 0;
    virtual void setPosition(Ctl c, int position) = 0;

    // Timers.
    virtual void setInterval(Ctl c, int milliseconds) = 0;

    // List boxes. The added-words and results lists insert at their sorted place.
    virtual QStringList items(Ctl c) const = 0;
    virtual void addItem(Ctl c, const QString& item) = 0;
    virtual void clearItems(Ctl c) = 0;
    virtual int selectedIndex(Ctl c) const = 0; // -1 when nothing is selected
    virtual void removeItem(Ctl c, int index) = 0;

    // The board picture changed: show it.
    virtual void refreshBoard() = 0;
};

// Services of the desktop that the game's routines call.
class Platform {
public:
    virtual ~Platform() = default;

    virtual void reseedRandom() = 0;      // from the clock
    virtual int randomBelow(int n) = 0;   // uniform in 0..n-1
    virtual QString shortDate() const = 0; // today, in the user's short date format
    virtual void beep() = 0;               // the desktop's alert sound

    // Modal boxes. `confirm` shows Yes/No ("Oui"/"Non") under the title "Confirmation".
    virtual bool confirm(const QString& text) = 0;
    virtual void message(const QString& text) = 0;
    virtual void closeWindow() = 0;
};

} // namespace peldo
