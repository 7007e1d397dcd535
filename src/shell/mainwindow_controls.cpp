// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the game's routines see it: each Ctl is the widget (or timer) of the same layout name.
#include "shell/mainwindow.h"

#include "shell/accessibility.h"
#include "shell/dialog_focus.h"
#include "widgets/gradient_button.h"
#include "widgets/letterbox.h"
#include "widgets/picture_box.h"
#include "widgets/shadow_label.h"
#include "widgets/sorted_list_box.h"
#include "widgets/spin_field.h"
#include "widgets/time_bar.h"
#include "widgets/upper_edit.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>

namespace peldo {
void TForm1::mapControls()
{
    for (int i = 0; i < kCtlCount; ++i) {
        QObject* object = findChild<QObject*>(QString::fromLatin1(kControlNames[i]));
        Q_ASSERT_X(object, "TForm1", kControlNames[i]);
        m_ctl[std::size_t(i)] = object;
    }
}

QWidget* TForm1::widget(Ctl c) const
{
    return qobject_cast<QWidget*>(control(c));
}

// The game asked a control for something its kind of widget does not have: a fault in the game's code.
// Release builds ignore the request, as the desktop's controls would.
static void wrongKind(Ctl c, const char* request)
{
    Q_ASSERT_X(false, request, controlName(c));
    Q_UNUSED(c);
    Q_UNUSED(request);
}

QString TForm1::text(Ctl c) const
{
    QWidget* w = widget(c);
    if (auto* label = dynamic_cast<ShadowLabel*>(w))
        return label->text();
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return button->text();
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return edit->text();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(w))
        return spin->text();
    wrongKind(c, "text");
    return {};
}

void TForm1::setText(Ctl c, const QString& text)
{
    QWidget* w = widget(c);
    if (auto* label = dynamic_cast<ShadowLabel*>(w)) {
        label->setText(text);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        // Plain labels size themselves to their caption.
        label->setText(text);
        label->adjustSize();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(text);
    } else if (auto* edit = dynamic_cast<UpperEdit*>(w)) {
        edit->setUpperText(text);
    } else {
        wrongKind(c, "setText");
    }
}

bool TForm1::isChecked(Ctl c) const
{
    auto* button = qobject_cast<QAbstractButton*>(widget(c));
    if (!button)
        wrongKind(c, "isChecked");
    return button && button->isChecked();
}

void TForm1::setChecked(Ctl c, bool checked)
{
    auto* button = qobject_cast<QAbstractButton*>(widget(c));
    if (!button)
        return wrongKind(c, "setChecked");
    // An exclusive radio button refuses to be unchecked directly; the game may still clear one.
    const bool exclusive = button->autoExclusive();
    if (!checked)
        button->setAutoExclusive(false);
    button->setChecked(checked);
    button->setAutoExclusive(exclusive);
}

int TForm1::value(Ctl c) const
{
    auto* spin = dynamic_cast<SpinField*>(widget(c));
    if (!spin)
        wrongKind(c, "value");
    return spin ? spin->value() : 0;
}

void TForm1::setValue(Ctl c, int value)
{
    if (auto* spin = dynamic_cast<SpinField*>(widget(c)))
        spin->setValue(value);
    else
        wrongKind(c, "setValue");
}

bool TForm1::isEnabled(Ctl c) const
{
    if (c == Ctl::Timer1)
        return m_revealEnabled;
    if (auto* timer = qobject_cast<QTimer*>(control(c)))
        return timer->isActive() || m_heldClocks.contains(timer);
    return widget(c)->isEnabled();
}

void TForm1::setEnabled(Ctl c, bool enabled)
{
    if (c == Ctl::Timer1) {
        m_revealEnabled = enabled;
        updateRevealTimer(QGuiApplication::applicationState());
    } else if (auto* timer = qobject_cast<QTimer*>(control(c))) {
        if (!enabled) {
            m_heldClocks.remove(timer);
            timer->stop();
        } else if (m_paused) {
            // Started in the background: it starts when the game comes back.
            if (!m_heldClocks.contains(timer))
                m_heldClocks.insert(timer, timer->interval());
        } else if (!timer->isActive()) {
            timer->start();
        }
    } else {
        widget(c)->setEnabled(enabled);
    }
}

bool TForm1::isVisible(Ctl c) const
{
    // The control's own flag, whether or not its parents show.
    QWidget* w = widget(c);
    return w->parentWidget() ? w->isVisibleTo(w->parentWidget()) : w->isVisible();
}

void TForm1::setVisible(Ctl c, bool visible)
{
    widget(c)->setVisible(visible);
}

void TForm1::setLeft(Ctl c, int x)
{
    QWidget* w = widget(c);
    w->move(x, w->y());
}

void TForm1::setFocus(Ctl c)
{
    // An open panel keeps the keyboard: the control gets the focus when the panels close.
    m_dialogs->focusAfterPanels(widget(c));
}

void TForm1::setMaximum(Ctl c, int maximum)
{
    if (auto* bar = qobject_cast<QProgressBar*>(widget(c)))
        bar->setMaximum(maximum);
    else
        wrongKind(c, "setMaximum");
}

void TForm1::setPosition(Ctl c, int position)
{
    if (auto* bar = dynamic_cast<TimeBar*>(widget(c)))
        bar->setPosition(position);
    else
        wrongKind(c, "setPosition");
}

void TForm1::setInterval(Ctl c, int milliseconds)
{
    if (auto* timer = qobject_cast<QTimer*>(control(c)))
        timer->setInterval(milliseconds);
    else
        wrongKind(c, "setInterval");
}

QStringList TForm1::items(Ctl c) const
{
    auto* list = dynamic_cast<ListBox*>(widget(c));
    if (!list)
        wrongKind(c, "items");
    return list ? list->entries() : QStringList();
}

void TForm1::addItem(Ctl c, const QString& item)
{
    if (auto* list = dynamic_cast<ListBox*>(widget(c)))
        list->addEntry(item);
    else
        wrongKind(c, "addItem");
}

void TForm1::setItems(Ctl c, const QStringList& items)
{
    if (auto* list = dynamic_cast<ListBox*>(widget(c)))
        list->setEntries(items);
    else
        wrongKind(c, "setItems");
}

void TForm1::clearItems(Ctl c)
{
    if (auto* list = dynamic_cast<ListBox*>(widget(c)))
        list->clearEntries();
    else
        wrongKind(c, "clearItems");
}

int TForm1::selectedIndex(Ctl c) const
{
    auto* list = dynamic_cast<ListBox*>(widget(c));
    if (!list)
        wrongKind(c, "selectedIndex");
    return list ? list->selectedRow() : -1;
}

void TForm1::removeItem(Ctl c, int index)
{
    if (auto* list = dynamic_cast<ListBox*>(widget(c)))
        list->removeEntry(index);
    else
        wrongKind(c, "removeItem");
}

void TForm1::refreshBoard()
{
    // From the first clear on, the board shows the game's picture instead of the start picture.
    m_ecran->showLive(m_engine.board().image(), &m_engine.board().sharpImage());
}

void TForm1::showBoardAtScale(double scale, double devicePixelRatio)
{
    Board& board = m_engine.board();
    const int factor = boardFactor(scale, devicePixelRatio);
    if (factor == board.sharpFactor())
        return;
    board.setSharpFactor(factor);
    m_ecran->update();
}

void TForm1::boardChanged()
{
    const QString reading = m_engine.boardReading();
    if (reading == m_announcedReading)
        return;
    m_announcedReading = reading;
    announceDescriptionChange(m_ecran);
}

} // namespace peldo
