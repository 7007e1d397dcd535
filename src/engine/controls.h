// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <iterator>

namespace peldo {

// The window's controls that the game reads and writes, by their layout names, in one list: the enum and
// the names both come from it, so they cannot drift apart. Options are read from the controls at the moment
// they are needed, never copied.
#define PELDO_CONTROLS(X)                                                                                        \
    /* Main window. */                                                                                          \
    X(Ecran) X(Label1) X(LabelGrille) X(RxLabel2) X(RxLabel6)                                       \
    X(TpsGlobal) X(tps)                                                                                         \
    X(button1) X(GradBtn1) X(GradBtn9) X(dailyButton)                                                           \
    X(nom1) X(nom2) X(S1) X(S2)                                                                                 \
    /* Options panel: players, word length, game type, points/words/minutes, second letter, rare words, */      \
    /* per-word limit, sound, reveal speed, light letters, the letter keyboard, the time said, the names. */    \
    X(Panel1)                                                                                                   \
    X(RadioButton1) X(RadioButton2) X(RadioButton3)                                                             \
    X(RadioButton8) X(RadioButton9) X(RadioButton10) X(RadioButton11) X(RadioButton12) X(RadioButton13)         \
    X(RadioButton4) X(RadioButton5)                                                                             \
    X(SpinEdit2) X(SpinEdit1) X(SpinEdit4)                                                                      \
    X(CheckBox3) X(CheckBox5) X(CheckBox1) X(SpinEdit3)                                                         \
    X(CheckBox4) X(RadioButton6) X(RadioButton7) X(lightLetters) X(screenKeyboard) X(announceTime)              \
    X(Edit1) X(Edit2)                                                                                           \
    /* Help, results, dictionary and message panels. */                                                         \
    X(Panel4) X(Panel3) X(ListBox3) X(Panel2) X(ListBox2) X(CheckBox2) X(Label10)                               \
    X(qvlPanel1) X(RxLabel1) X(RxLabel3)                                                                        \
    /* Timers. */                                                                                               \
    X(Timer1) X(horloge) X(Timer2)

enum class Ctl {
#define PELDO_CONTROL_ENUM(name) name,
    PELDO_CONTROLS(PELDO_CONTROL_ENUM)
#undef PELDO_CONTROL_ENUM
};

inline constexpr const char* kControlNames[] = {
#define PELDO_CONTROL_NAME(name) #name,
    PELDO_CONTROLS(PELDO_CONTROL_NAME)
#undef PELDO_CONTROL_NAME
};

inline constexpr int kCtlCount = int(std::size(kControlNames));

constexpr bool sameName(const char* a, const char* b)
{
    while (*a && *a == *b)
        ++a, ++b;
    return *a == *b;
}

// Two controls with one name would reach the same widget.
constexpr bool controlNamesAreDistinct()
{
    for (int i = 0; i < kCtlCount; ++i)
        for (int j = i + 1; j < kCtlCount; ++j)
            if (sameName(kControlNames[i], kControlNames[j]))
                return false;
    return true;
}
static_assert(controlNamesAreDistinct(), "every control has a name of its own");
static_assert(sameName(kControlNames[int(Ctl::Ecran)], "Ecran") && sameName(kControlNames[int(Ctl::Timer2)], "Timer2"),
              "names follow the enum");

// The layout name of a control: its widget's object name.
constexpr const char* controlName(Ctl c) { return kControlNames[int(c)]; }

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
    // Shows `value` in a spin field, brought into its range.
    virtual void setValue(Ctl c, int value) = 0;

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
    // Replaces a list's whole content at once; a sorted list sorts it once (equal entries keep their order).
    virtual void setItems(Ctl c, const QStringList& items) = 0;
    virtual void clearItems(Ctl c) = 0;
    virtual int selectedIndex(Ctl c) const = 0; // -1 when nothing is selected
    virtual void removeItem(Ctl c, int index) = 0;

    // The board picture changed: show it.
    virtual void refreshBoard() = 0;
    // The grid reached a moment a player should hear of: a row finished, the grid won or lost, a new grid,
    // the turn passed, the game stopped. Screen readers are told; nothing is drawn.
    virtual void boardChanged() {}
};

} // namespace peldo
