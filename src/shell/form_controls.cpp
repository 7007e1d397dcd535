// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/form_controls.h"

#include "widgets/animated_picture.h"
#include "widgets/letter_keyboard.h"
#include "widgets/picture_box.h"
#include "widgets/shadow_label.h"
#include "widgets/sorted_list_box.h"
#include "widgets/spin_field.h"
#include "widgets/time_bar.h"
#include "widgets/tries_chart.h"
#include "widgets/upper_edit.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>

namespace peldo {
namespace {

// Whether `object` is a widget the game can use as a control of `kind`.
bool isOfKind(ControlKind kind, QObject* object)
{
    // A label can be a ShadowLabel or a plain QLabel. Buttons and toggles accept any
    // QAbstractButton, and a panel accepts any widget.
    switch (kind) {
    case ControlKind::Picture: return dynamic_cast<PictureBox*>(object);
    case ControlKind::Label: return dynamic_cast<ShadowLabel*>(object) || qobject_cast<QLabel*>(object);
    case ControlKind::Edit: return dynamic_cast<UpperEdit*>(object);
    case ControlKind::Button:
    case ControlKind::Toggle: return qobject_cast<QAbstractButton*>(object);
    case ControlKind::Spin: return dynamic_cast<SpinField*>(object);
    case ControlKind::Bar: return dynamic_cast<TimeBar*>(object);
    case ControlKind::Panel: return qobject_cast<QWidget*>(object);
    case ControlKind::List: return dynamic_cast<ListBox*>(object);
    case ControlKind::Timer: return qobject_cast<QTimer*>(object);
    case ControlKind::Animation: return dynamic_cast<AnimatedPicture*>(object);
    case ControlKind::Shadowed: return dynamic_cast<ShadowLabel*>(object);
    case ControlKind::LetterKeys: return dynamic_cast<LetterKeyboard*>(object);
    case ControlKind::TextView: return qobject_cast<QPlainTextEdit*>(object);
    case ControlKind::Chart: return dynamic_cast<TriesChart*>(object);
    }
    return false;
}

} // namespace

// Resolves each control name once at start-up and checks its class. A missing control, or one of
// the wrong kind, stops the program. Timers are not widgets, so their widget slot is null.
void FormControls::map(QObject& form)
{
    for (int i = 0; i < kCtlCount; ++i) {
        QObject* object = form.findChild<QObject*>(QString::fromLatin1(kControlNames[i]));
        if (!object || !isOfKind(kControlKinds[i], object))
            qFatal("The window's layout has no control \"%s\" of the kind the game uses", kControlNames[i]);
        m_objects[std::size_t(i)] = object;
        m_widgets[std::size_t(i)] = qobject_cast<QWidget*>(object);
    }
}

QWidget* FormControls::widget(WidgetCtl c) const { return m_widgets[std::size_t(c.id())]; }

QTimer* FormControls::timer(TimerCtl c) const { return static_cast<QTimer*>(object(c)); }

// map() checked each widget's class against its control's kind.
QAbstractButton& FormControls::button(ButtonCtl c) const { return *as<QAbstractButton>(c); }

QAbstractButton& FormControls::button(ToggleCtl c) const { return *as<QAbstractButton>(c); }

PictureBox& FormControls::picture(PictureCtl c) const { return *as<PictureBox>(c); }

AnimatedPicture& FormControls::animation(AnimationCtl c) const { return *as<AnimatedPicture>(c); }

ShadowLabel& FormControls::shadowed(ShadowedCtl c) const { return *as<ShadowLabel>(c); }

LetterKeyboard& FormControls::letterKeys(LetterKeysCtl c) const { return *as<LetterKeyboard>(c); }

QPlainTextEdit& FormControls::textView(TextViewCtl c) const { return *as<QPlainTextEdit>(c); }

TriesChart& FormControls::chart(ChartCtl c) const { return *as<TriesChart>(c); }

// A label is read as a QLabel first, then as a ShadowLabel. Any kind that is neither a label nor
// an edit is read as a button's text.
QString FormControls::textOf(Ctl c) const
{
    switch (kindOf(c)) {
    case ControlKind::Label:
        if (auto* label = qobject_cast<QLabel*>(m_widgets[std::size_t(c)]))
            return label->text();
        return as<ShadowLabel>(c)->text();
    case ControlKind::Edit: return as<UpperEdit>(c)->text();
    default: return as<QAbstractButton>(c)->text();
    }
}

void FormControls::setTextOf(Ctl c, const QString& text)
{
    switch (kindOf(c)) {
    case ControlKind::Label:
        if (auto* label = qobject_cast<QLabel*>(m_widgets[std::size_t(c)])) {
            // Plain labels size themselves to their caption.
            label->setText(text);
            label->adjustSize();
        } else {
            as<ShadowLabel>(c)->setText(text);
        }
        break;
    case ControlKind::Edit: as<UpperEdit>(c)->setUpperText(text); break;
    default: as<QAbstractButton>(c)->setText(text); break;
    }
}

bool FormControls::checkedOf(Ctl c) const { return as<QAbstractButton>(c)->isChecked(); }

// Unchecking is the case that needs it. Exclusivity is switched off for the change, then given
// back its earlier value.
void FormControls::setCheckedOf(Ctl c, bool checked)
{
    auto* button = as<QAbstractButton>(c);
    // An exclusive radio button refuses to be unchecked directly; the game may still clear one.
    const bool exclusive = button->autoExclusive();
    if (!checked)
        button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(exclusive);
}

int FormControls::valueOf(Ctl c) const { return as<SpinField>(c)->value(); }

void FormControls::setValueOf(Ctl c, int value) { as<SpinField>(c)->setValue(value); }

// The reveal timer reports whether the game wants it, because it is stopped while the application
// is inactive. Another timer counts as enabled when it runs or is held.
bool FormControls::enabledOf(Ctl c) const
{
    if (c == Ctl::revealTimer)
        return m_revealWanted;
    if (kindOf(c) == ControlKind::Timer) {
        auto* clock = static_cast<QTimer*>(object(c));
        return clock->isActive() || m_heldClocks.contains(clock);
    }
    return m_widgets[std::size_t(c)]->isEnabled();
}

void FormControls::setEnabledOf(Ctl c, bool enabled)
{
    // Whether the reveal timer really runs also depends on the application's state.
    if (c == Ctl::revealTimer) {
        m_revealWanted = enabled;
        updateRevealTimer(QGuiApplication::applicationState());
    } else if (kindOf(c) == ControlKind::Timer) {
        auto* clock = static_cast<QTimer*>(object(c));
        if (!enabled) {
            // Disabling drops a held clock too, so it does not restart when the hold ends.
            m_heldClocks.remove(clock);
            clock->stop();
        } else if (m_clocksHeld) {
            // Started in the background: it starts when the game comes back.
            if (!m_heldClocks.contains(clock))
                m_heldClocks.insert(clock, clock->interval());
        } else if (!clock->isActive()) {
            // A clock that already runs is left alone, so enabling it twice does not restart its
            // second.
            clock->start();
        }
    } else {
        m_widgets[std::size_t(c)]->setEnabled(enabled);
    }
}

bool FormControls::visibleOf(Ctl c) const
{
    // The control's own flag, whether or not its parents show.
    QWidget* w = m_widgets[std::size_t(c)];
    // Taken relative to the parent, so a control inside a hidden panel still reports its own flag.
    return w->parentWidget() ? w->isVisibleTo(w->parentWidget()) : w->isVisible();
}

void FormControls::setVisibleOf(Ctl c, bool visible) { m_widgets[std::size_t(c)]->setVisible(visible); }

void FormControls::setLeftOf(Ctl c, int x)
{
    QWidget* w = m_widgets[std::size_t(c)];
    w->move(x, w->y());
}

void FormControls::setFocusOn(Ctl c)
{
    // An open panel keeps the keyboard: the window gives the control the focus when the panels close.
    if (m_hooks.focus)
        m_hooks.focus(m_widgets[std::size_t(c)]);
}

void FormControls::setMaximumOf(Ctl c, int maximum) { as<TimeBar>(c)->setMaximum(maximum); }

void FormControls::setPositionOf(Ctl c, int position) { as<TimeBar>(c)->setPosition(position); }

void FormControls::setIntervalOf(Ctl c, int milliseconds)
{
    static_cast<QTimer*>(object(c))->setInterval(milliseconds);
}

QStringList FormControls::itemsOf(Ctl c) const { return as<ListBox>(c)->entries(); }

void FormControls::addItemTo(Ctl c, const QString& item) { as<ListBox>(c)->addEntry(item); }

void FormControls::setItemsOf(Ctl c, const QStringList& items) { as<ListBox>(c)->setEntries(items); }

int FormControls::selectedIndexOf(Ctl c) const { return as<ListBox>(c)->selectedRow(); }

void FormControls::removeItemFrom(Ctl c, int index) { as<ListBox>(c)->removeEntry(index); }

void FormControls::refreshBoard()
{
    if (m_hooks.refreshBoard)
        m_hooks.refreshBoard();
}

void FormControls::boardChanged()
{
    if (m_hooks.boardChanged)
        m_hooks.boardChanged();
}

void FormControls::applicationStateChanged(Qt::ApplicationState state) { updateRevealTimer(state); }

// The reveal timer runs only while it is wanted and the application is active; in every other case
// it is stopped.
void FormControls::updateRevealTimer(Qt::ApplicationState state)
{
    QTimer* reveal = timer(ctl::revealTimer);
    const bool run = m_revealWanted && state == Qt::ApplicationActive;
    if (run && !reveal->isActive())
        reveal->start();
    else if (!run)
        reveal->stop();
}

// Each ClockHold reason is one bit of m_holds. The clocks stop when the first reason is set and
// restart only when the last one is cleared; with two reasons held, releasing one keeps them
// stopped.
void FormControls::holdClocks(ClockHold why, bool held)
{
    m_holds = held ? m_holds | unsigned(why) : m_holds & ~unsigned(why);
    const bool hold = m_holds != 0;
    if (hold == m_clocksHeld)
        return;
    m_clocksHeld = hold;
    for (TimerCtl c : {ctl::gameClockTimer, ctl::wordClockTimer}) {
        QTimer* clock = timer(c);
        if (hold && clock->isActive()) {
            // The remaining part of the running second is kept, clamped to between 0 and the
            // interval. With a 1000 ms interval and 300 ms left, 300 is stored.
            m_heldClocks.insert(clock, std::clamp(clock->remainingTime(), 0, clock->interval()));
            clock->stop();
        } else if (!hold && m_heldClocks.contains(clock)) {
            // The second that was running goes on where it stopped.
            clock->start(m_heldClocks.take(clock));
        }
    }
}

} // namespace peldo
