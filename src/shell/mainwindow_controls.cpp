// SPDX-License-Identifier: GPL-3.0-or-later
// The window as the game's routines see it: each Ctl is the widget (or timer) of the same layout name.
#include "shell/mainwindow.h"

#include "shell/gradient_button.h"
#include "shell/picture_box.h"
#include "shell/shadow_label.h"
#include "shell/sorted_list_box.h"
#include "shell/spin_field.h"
#include "shell/time_bar.h"
#include "shell/upper_edit.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>

namespace peldo {
namespace {

struct CtlName {
    Ctl ctl;
    const char* name;
};

// clang-format off
constexpr CtlName kNames[] = {
    {Ctl::Ecran, "Ecran"}, {Ctl::Label1, "Label1"}, {Ctl::LabelGrille, "LabelGrille"}, {Ctl::RxLabel2, "RxLabel2"},
    {Ctl::RxLabel5, "RxLabel5"}, {Ctl::RxLabel6, "RxLabel6"}, {Ctl::TpsGlobal, "TpsGlobal"}, {Ctl::tps, "tps"},
    {Ctl::button1, "button1"}, {Ctl::GradBtn1, "GradBtn1"}, {Ctl::GradBtn9, "GradBtn9"},
    {Ctl::nom1, "nom1"}, {Ctl::nom2, "nom2"}, {Ctl::S1, "S1"}, {Ctl::S2, "S2"},
    {Ctl::Panel1, "Panel1"},
    {Ctl::RadioButton1, "RadioButton1"}, {Ctl::RadioButton2, "RadioButton2"}, {Ctl::RadioButton3, "RadioButton3"},
    {Ctl::RadioButton8, "RadioButton8"}, {Ctl::RadioButton9, "RadioButton9"}, {Ctl::RadioButton10, "RadioButton10"},
    {Ctl::RadioButton11, "RadioButton11"}, {Ctl::RadioButton12, "RadioButton12"}, {Ctl::RadioButton13, "RadioButton13"},
    {Ctl::RadioButton4, "RadioButton4"}, {Ctl::RadioButton5, "RadioButton5"},
    {Ctl::SpinEdit2, "SpinEdit2"}, {Ctl::SpinEdit1, "SpinEdit1"}, {Ctl::SpinEdit4, "SpinEdit4"},
    {Ctl::CheckBox3, "CheckBox3"}, {Ctl::CheckBox1, "CheckBox1"}, {Ctl::SpinEdit3, "SpinEdit3"},
    {Ctl::CheckBox4, "CheckBox4"}, {Ctl::RadioButton6, "RadioButton6"}, {Ctl::RadioButton7, "RadioButton7"},
    {Ctl::Edit1, "Edit1"}, {Ctl::Edit2, "Edit2"}, {Ctl::ListBox1, "ListBox1"},
    {Ctl::Panel4, "Panel4"}, {Ctl::Panel3, "Panel3"}, {Ctl::ListBox3, "ListBox3"}, {Ctl::Panel2, "Panel2"},
    {Ctl::ListBox2, "ListBox2"}, {Ctl::CheckBox2, "CheckBox2"}, {Ctl::Label10, "Label10"},
    {Ctl::qvlPanel1, "qvlPanel1"}, {Ctl::RxLabel1, "RxLabel1"}, {Ctl::RxLabel3, "RxLabel3"},
    {Ctl::Timer1, "Timer1"}, {Ctl::horloge, "horloge"}, {Ctl::Timer2, "Timer2"},
};
// clang-format on
static_assert(std::size(kNames) == std::size_t(kCtlCount), "every control has its layout name");

} // namespace

void TForm1::mapControls()
{
    for (const CtlName& entry : kNames) {
        QObject* object = findChild<QObject*>(QString::fromLatin1(entry.name));
        Q_ASSERT_X(object, "TForm1", entry.name);
        m_ctl[std::size_t(entry.ctl)] = object;
    }
}

QWidget* TForm1::widget(Ctl c) const
{
    return qobject_cast<QWidget*>(control(c));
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
    }
}

bool TForm1::isChecked(Ctl c) const
{
    auto* button = qobject_cast<QAbstractButton*>(widget(c));
    return button && button->isChecked();
}

void TForm1::setChecked(Ctl c, bool checked)
{
    auto* button = qobject_cast<QAbstractButton*>(widget(c));
    if (!button)
        return;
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
    return spin ? spin->value() : 0;
}

bool TForm1::isEnabled(Ctl c) const
{
    if (c == Ctl::Timer1)
        return m_revealEnabled;
    if (auto* timer = qobject_cast<QTimer*>(control(c)))
        return timer->isActive();
    return widget(c)->isEnabled();
}

void TForm1::setEnabled(Ctl c, bool enabled)
{
    if (c == Ctl::Timer1) {
        m_revealEnabled = enabled;
        updateRevealTimer(QGuiApplication::applicationState());
    } else if (auto* timer = qobject_cast<QTimer*>(control(c))) {
        if (!enabled)
            timer->stop();
        else if (!timer->isActive())
            timer->start();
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
    widget(c)->setFocus();
}

void TForm1::setMaximum(Ctl c, int maximum)
{
    if (auto* bar = qobject_cast<QProgressBar*>(widget(c)))
        bar->setMaximum(maximum);
}

void TForm1::setPosition(Ctl c, int position)
{
    if (auto* bar = dynamic_cast<TimeBar*>(widget(c)))
        bar->setPosition(position);
}

void TForm1::setInterval(Ctl c, int milliseconds)
{
    if (auto* timer = qobject_cast<QTimer*>(control(c)))
        timer->setInterval(milliseconds);
}

QStringList TForm1::items(Ctl c) const
{
    auto* list = dynamic_cast<ListBox*>(widget(c));
    return list ? list->entries() : QStringList();
}

void TForm1::addItem(Ctl c, const QString& item)
{
    if (auto* list = dynamic_cast<ListBox*>(widget(c)))
        list->addEntry(item);
}

void TForm1::clearItems(Ctl c)
{
    if (auto* list = dynamic_cast<ListBox*>(widget(c)))
        list->clear();
}

int TForm1::selectedIndex(Ctl c) const
{
    auto* list = dynamic_cast<ListBox*>(widget(c));
    if (!list || list->selectedItems().isEmpty())
        return -1;
    return list->row(list->selectedItems().constFirst());
}

void TForm1::removeItem(Ctl c, int index)
{
    auto* list = dynamic_cast<ListBox*>(widget(c));
    if (!list || index < 0 || index >= list->count())
        return;
    std::unique_ptr<QListWidgetItem> removed(list->takeItem(index));
    // Like the desktop's list box, nothing is selected after a deletion.
    list->setCurrentRow(-1);
}

void TForm1::refreshBoard()
{
    // From the first clear on, the board shows the game's picture instead of the start picture.
    m_ecran->showLive(m_engine.board().image());
}

} // namespace peldo
