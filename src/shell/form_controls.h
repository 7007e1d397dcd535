// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/controls.h"

#include <QHash>
#include <Qt>

#include <array>
#include <functional>

class QAbstractButton;
class QObject;
class QPlainTextEdit;
class QTimer;
class QWidget;

namespace peldo {

class AnimatedPicture;
class LetterKeyboard;
class PictureBox;
class ShadowLabel;
class TriesChart;

// The window's controls as the game's routines see them: each control is the widget (or timer) of its layout
// name. The window holds one and tells it what only the window knows: whether the application is active (the
// reveal ticks only then), whether the game is paused in the background (the clocks hold their place), where
// the focus may go while a panel is open, and how the board is shown.
class FormControls : public Controls {
public:
    struct Hooks {
        std::function<void()> refreshBoard;
        std::function<void()> boardChanged;
        std::function<void(QWidget*)> focus; // gives `widget` the focus, now or when the panels close
    };

    // Finds every control among `form`'s children by its layout name. A control missing, or a widget that is
    // not of its control's kind, is a fault of the layout tables: the program stops with its name.
    void map(QObject& form);
    void setHooks(Hooks hooks) { m_hooks = std::move(hooks); }

    QObject* object(Ctl c) const { return m_objects[std::size_t(c)]; }
    QWidget* widget(WidgetCtl c) const;
    QTimer* timer(TimerCtl c) const;
    // A control's widget as its class, for the window's parts that need more of it than the calls above.
    QAbstractButton& button(ButtonCtl c) const;
    QAbstractButton& button(ToggleCtl c) const;
    PictureBox& picture(PictureCtl c) const;
    AnimatedPicture& animation(AnimationCtl c) const;
    ShadowLabel& shadowed(ShadowedCtl c) const;
    LetterKeyboard& letterKeys(LetterKeysCtl c) const;
    QPlainTextEdit& textView(TextViewCtl c) const;
    TriesChart& chart(ChartCtl c) const;

    // The reveal tick (revealTimer) runs when the game wants it and the application is active.
    void applicationStateChanged(Qt::ApplicationState state);
    // The two one-second clocks stop where they are, and go on with the rest of their second.
    // Each reason holds them on its own: they go on once no reason holds them.
    enum class ClockHold : unsigned {
        Background = 1, // the game is paused while another application is active
        Question = 2,   // a modal box is open: a question is not playing time
    };
    void holdClocks(ClockHold why, bool hold);
    bool clocksHeld(ClockHold why) const { return (m_holds & unsigned(why)) != 0; }

    void refreshBoard() override;
    void boardChanged() override;

protected:
    QString textOf(Ctl c) const override;
    void setTextOf(Ctl c, const QString& text) override;
    bool checkedOf(Ctl c) const override;
    void setCheckedOf(Ctl c, bool checked) override;
    int valueOf(Ctl c) const override;
    void setValueOf(Ctl c, int value) override;
    bool enabledOf(Ctl c) const override;
    void setEnabledOf(Ctl c, bool enabled) override;
    bool visibleOf(Ctl c) const override;
    void setVisibleOf(Ctl c, bool visible) override;
    void setLeftOf(Ctl c, int x) override;
    void setFocusOn(Ctl c) override;
    void setMaximumOf(Ctl c, int maximum) override;
    void setPositionOf(Ctl c, int position) override;
    void setIntervalOf(Ctl c, int milliseconds) override;
    QStringList itemsOf(Ctl c) const override;
    void addItemTo(Ctl c, const QString& item) override;
    void setItemsOf(Ctl c, const QStringList& items) override;
    int selectedIndexOf(Ctl c) const override;
    void removeItemFrom(Ctl c, int index) override;

private:
    template <class W>
    W* as(Ctl c) const { return static_cast<W*>(m_widgets[std::size_t(c)]); }
    void updateRevealTimer(Qt::ApplicationState state);

    std::array<QObject*, kCtlCount> m_objects{};
    std::array<QWidget*, kCtlCount> m_widgets{}; // null for timers
    Hooks m_hooks;
    bool m_revealWanted = false; // revealTimer as the game sees it
    bool m_clocksHeld = false;
    unsigned m_holds = 0; // the ClockHold reasons that hold the clocks now
    QHash<QTimer*, int> m_heldClocks; // clocks held, with the milliseconds left of their second
};

} // namespace peldo
