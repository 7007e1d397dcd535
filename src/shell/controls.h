// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <iterator>

namespace peldo {

// The window's controls that the shell reaches, by their layout names and kinds, in one list: the enum, the
// names and the typed handles all come from it, so they cannot drift apart.
#define PELDO_CONTROLS(X)                                                                                       \
    /* Main window. */                                                                                          \
    X(boardPicture, Picture) X(wordCountLabel, Label) X(gridLabel, Label) X(turnLabel, Label)                   \
    X(secondsLabel, Label) X(gameTimeBar, Bar) X(wordTimeBar, Bar)                                              \
    X(startButton, Button) X(optionsButton, Button) X(scoresButton, Button) X(dailyButton, Button)              \
    X(helpButton, Button) X(dictionaryButton, Button) X(quitButton, Button)                                     \
    X(player1Name, Edit) X(player2Name, Edit) X(score1Field, Edit) X(score2Field, Edit)                         \
    X(titleAnimation, Animation) X(versionLabel, Label) X(refusalLine, Shadowed) X(letterKeys, LetterKeys)      \
    /* Options panel: players, word length, game type, points/words/minutes, second letter, rare words, */      \
    /* per-word limit, sound, reveal speed, light letters, the letter keyboard, the time said, the names. */    \
    X(optionsPanel, Panel) X(optionsOkButton, Button)                                                           \
    X(onePlayer, Toggle) X(playersTakingTurns, Toggle) X(playersSharingGrid, Toggle)                            \
    X(length5, Toggle) X(length6, Toggle) X(length7, Toggle)                                                    \
    X(length8, Toggle) X(length9, Toggle) X(length10, Toggle)                                                   \
    X(pointsGame, Toggle) X(timedGame, Toggle)                                                                  \
    X(pointsField, Spin) X(wordsField, Spin) X(minutesField, Spin)                                              \
    X(secondLetterBox, Toggle) X(rareWordsBox, Toggle) X(wordTimeLimitBox, Toggle) X(secondsField, Spin)        \
    X(soundBox, Toggle) X(slowReveal, Toggle) X(fastReveal, Toggle)                                             \
    X(lightLetters, Toggle) X(screenKeyboard, Toggle) X(announceTime, Toggle)                                   \
    X(nameField1, Edit) X(nameField2, Edit)                                                                     \
    /* Help, results, dictionary and message panels. */                                                         \
    X(helpPanel, Panel) X(helpTextView, TextView) X(helpOkButton, Button)                                       \
    X(resultsPanel, Panel) X(resultsList, List) X(resultsOkButton, Button) X(deleteResultButton, Button)        \
    X(showStatistics, Button)                                                                                   \
    X(dictionaryPanel, Panel) X(addedWordsList, List) X(addWordsBox, Toggle) X(dictionarySizeLabel, Label)      \
    X(dictionaryOkButton, Button) X(deleteWordButton, Button)                                                   \
    X(messagePanel, Panel) X(messageText, Label) X(messageTitle, Label) X(messageOkButton, Button)              \
    /* Statistics panel: the grid shown and its arrows, the figures, the tries, the result to share. */          \
    X(statsPanel, Panel) X(statsTitle, Label) X(statsWord, Label)                                               \
    X(statsPrevious, Button) X(statsCategory, Label) X(statsNext, Button)                                       \
    X(statsPlayed, Label) X(statsPercent, Label) X(statsStreak, Label) X(statsBest, Label) X(statsLost, Label)  \
    X(statsChart, Chart) X(statsCopied, Label) X(statsCopy, Button) X(statsOk, Button)                          \
    /* Timers. */                                                                                               \
    X(revealTimer, Timer) X(gameClockTimer, Timer) X(wordClockTimer, Timer)

// What a control is, as far as the game is concerned: what it may be asked for follows from it. The last five
// are widgets a part of the window drives itself (the title, a shadowed label it shows and hides, the letter
// keyboard, the help text, the tries chart): the game's calls reach them only as widgets.
enum class ControlKind {
    Picture, Label, Edit, Button, Toggle, Spin, Bar, Panel, List, Timer,
    Animation, Shadowed, LetterKeys, TextView, Chart,
};

// A control's place in the list, for the window and its test double to index their widgets by.
enum class Ctl {
#define PELDO_CONTROL_ENUM(name, kind) name,
    PELDO_CONTROLS(PELDO_CONTROL_ENUM)
#undef PELDO_CONTROL_ENUM
};

inline constexpr const char* kControlNames[] = {
#define PELDO_CONTROL_NAME(name, kind) #name,
    PELDO_CONTROLS(PELDO_CONTROL_NAME)
#undef PELDO_CONTROL_NAME
};

inline constexpr ControlKind kControlKinds[] = {
#define PELDO_CONTROL_KIND(name, kind) ControlKind::kind,
    PELDO_CONTROLS(PELDO_CONTROL_KIND)
#undef PELDO_CONTROL_KIND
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
static_assert(sameName(kControlNames[int(Ctl::boardPicture)], "boardPicture") && sameName(kControlNames[int(Ctl::wordClockTimer)], "wordClockTimer"),
              "names follow the enum");

// The layout name of a control: its widget's object name.
constexpr const char* controlName(Ctl c) { return kControlNames[int(c)]; }
constexpr ControlKind kindOf(Ctl c) { return kControlKinds[int(c)]; }

// Handles: a control together with its kind, so that asking a control for something its kind does not have
// (a label's value, a timer's text) does not compile. The game names controls by the handles in `ctl` below;
// a handle turns into its plain `Ctl` where only the place in the list matters.
class ControlId {
public:
    constexpr Ctl id() const { return m_id; }
    constexpr operator Ctl() const { return m_id; } // NOLINT(google-explicit-constructor): a handle is its place

protected:
    constexpr explicit ControlId(Ctl id) : m_id(id) {}

private:
    Ctl m_id;
};

// Any control that is a widget: it can be shown, hidden, enabled, moved and focused.
class WidgetCtl : public ControlId {
protected:
    constexpr explicit WidgetCtl(Ctl id) : ControlId(id) {}
};

// A widget with a text: a label's caption, a button's, an edit field's text.
class TextCtl : public WidgetCtl {
protected:
    constexpr explicit TextCtl(Ctl id) : WidgetCtl(id) {}
};

// The handle of one kind. `of<Ctl::X>()` makes one, and refuses to compile for a control of another kind.
template <ControlKind Kind, class Base>
class KindCtl : public Base {
public:
    template <Ctl C>
    static constexpr KindCtl of()
    {
        static_assert(kindOf(C) == Kind, "the control is not of this kind");
        return KindCtl(C);
    }

private:
    constexpr explicit KindCtl(Ctl id) : Base(id) {}
};

using PictureCtl = KindCtl<ControlKind::Picture, WidgetCtl>;
using LabelCtl = KindCtl<ControlKind::Label, TextCtl>;
using EditCtl = KindCtl<ControlKind::Edit, TextCtl>;
using ButtonCtl = KindCtl<ControlKind::Button, TextCtl>;
using ToggleCtl = KindCtl<ControlKind::Toggle, WidgetCtl>; // check boxes and radio buttons
using SpinCtl = KindCtl<ControlKind::Spin, WidgetCtl>;
using BarCtl = KindCtl<ControlKind::Bar, WidgetCtl>;
using PanelCtl = KindCtl<ControlKind::Panel, WidgetCtl>;
using ListCtl = KindCtl<ControlKind::List, WidgetCtl>;
using TimerCtl = KindCtl<ControlKind::Timer, ControlId>; // no widget: it runs or not, at an interval
using AnimationCtl = KindCtl<ControlKind::Animation, WidgetCtl>;
using ShadowedCtl = KindCtl<ControlKind::Shadowed, WidgetCtl>;
using LetterKeysCtl = KindCtl<ControlKind::LetterKeys, WidgetCtl>;
using TextViewCtl = KindCtl<ControlKind::TextView, WidgetCtl>;
using ChartCtl = KindCtl<ControlKind::Chart, WidgetCtl>;

// Every control's handle, by its layout name: `ctl::playersSharingGrid`, `ctl::revealTimer`...
namespace ctl {
#define PELDO_CONTROL_HANDLE(name, kind) inline constexpr kind##Ctl name = kind##Ctl::of<Ctl::name>();
PELDO_CONTROLS(PELDO_CONTROL_HANDLE)
#undef PELDO_CONTROL_HANDLE
} // namespace ctl

// What the game's routines read and write of the window. The typed calls are all the game sees; a window (or
// its test double) provides the plain ones below them, which are only ever reached with a control of the
// right kind.
class Controls {
public:
    virtual ~Controls() = default;

    // Caption of a button or label, text of an edit field.
    QString text(TextCtl c) const { return textOf(c); }
    void setText(TextCtl c, const QString& text) { setTextOf(c, text); }

    // Check boxes and radio buttons; checking a radio button unchecks the others of its group.
    bool isChecked(ToggleCtl c) const { return checkedOf(c); }
    void setChecked(ToggleCtl c, bool checked) { setCheckedOf(c, checked); }

    // A spin field's value as read: a text that is not a whole number reads as the field's minimum.
    int value(SpinCtl c) const { return valueOf(c); }
    // Shows `value` in a spin field, brought into its range.
    void setValue(SpinCtl c, int value) { setValueOf(c, value); }

    bool isEnabled(WidgetCtl c) const { return enabledOf(c); }
    void setEnabled(WidgetCtl c, bool enabled) { setEnabledOf(c, enabled); }
    bool isVisible(WidgetCtl c) const { return visibleOf(c); }
    void setVisible(WidgetCtl c, bool visible) { setVisibleOf(c, visible); }
    void setLeft(WidgetCtl c, int x) { setLeftOf(c, x); }
    void setFocus(WidgetCtl c) { setFocusOn(c); }

    // Progress bars.
    void setMaximum(BarCtl c, int maximum) { setMaximumOf(c, maximum); }
    void setPosition(BarCtl c, int position) { setPositionOf(c, position); }

    // Timers: an enabled timer runs.
    bool isEnabled(TimerCtl c) const { return enabledOf(c); }
    void setEnabled(TimerCtl c, bool enabled) { setEnabledOf(c, enabled); }
    void setInterval(TimerCtl c, int milliseconds) { setIntervalOf(c, milliseconds); }

    // List boxes. The added-words and results lists insert at their sorted place.
    QStringList items(ListCtl c) const { return itemsOf(c); }
    void addItem(ListCtl c, const QString& item) { addItemTo(c, item); }
    // Replaces a list's whole content at once; a sorted list sorts it once (equal entries keep their order).
    void setItems(ListCtl c, const QStringList& items) { setItemsOf(c, items); }
    void clearItems(ListCtl c) { setItemsOf(c, {}); }
    int selectedIndex(ListCtl c) const { return selectedIndexOf(c); } // -1 when nothing is selected
    void removeItem(ListCtl c, int index) { removeItemFrom(c, index); }

    // The board picture changed: show it.
    virtual void refreshBoard() = 0;
    // The grid reached a moment a player should hear of: a row finished, the grid won or lost, a new grid,
    // the turn passed, the game stopped. Screen readers are told; nothing is drawn.
    virtual void boardChanged() {}

protected:
    virtual QString textOf(Ctl c) const = 0;
    virtual void setTextOf(Ctl c, const QString& text) = 0;
    virtual bool checkedOf(Ctl c) const = 0;
    virtual void setCheckedOf(Ctl c, bool checked) = 0;
    virtual int valueOf(Ctl c) const = 0;
    virtual void setValueOf(Ctl c, int value) = 0;
    virtual bool enabledOf(Ctl c) const = 0;
    virtual void setEnabledOf(Ctl c, bool enabled) = 0;
    virtual bool visibleOf(Ctl c) const = 0;
    virtual void setVisibleOf(Ctl c, bool visible) = 0;
    virtual void setLeftOf(Ctl c, int x) = 0;
    virtual void setFocusOn(Ctl c) = 0;
    virtual void setMaximumOf(Ctl c, int maximum) = 0;
    virtual void setPositionOf(Ctl c, int position) = 0;
    virtual void setIntervalOf(Ctl c, int milliseconds) = 0;
    virtual QStringList itemsOf(Ctl c) const = 0;
    virtual void addItemTo(Ctl c, const QString& item) = 0;
    virtual void setItemsOf(Ctl c, const QStringList& items) = 0;
    virtual int selectedIndexOf(Ctl c) const = 0;
    virtual void removeItemFrom(Ctl c, int index) = 0;
};

} // namespace peldo
