// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/controls.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace peldo::testing {

// The window as plain values, starting as the window's layout does.
class FakeControls : public Controls {
public:
    // Fills every map from the layout tables, the spin options and their defaults, the bars and
    // the timers.
    FakeControls();

    // Counts calls instead of drawing, so tests can check that a repaint was asked for.
    void refreshBoard() override { ++refreshes; }
    void boardChanged() override { ++boardChanges; }

    // Test helpers.
    void setSpinText(SpinCtl c, const QString& text) { m_spinText[c] = text; }
    // Stores the index unchecked. selectedIndexOf returns it until the next removal.
    void select(ListCtl c, int index) { m_selected[c] = index; }
    // These getters read 0 for any control never set.
    int left(WidgetCtl c) const { return m_left.value(c); }
    int maximum(BarCtl c) const { return m_maximum.value(c); }
    int position(BarCtl c) const { return m_position.value(c); }
    int interval(TimerCtl c) const { return m_interval.value(c); }
    void chooseLength(int length); // checks "Mots de N lettres"

    // Holds the last control given focus by the game code, starting on the options button.
    Ctl focus = Ctl::optionsButton;
    int refreshes = 0;
    int boardChanges = 0;

protected:
    QString textOf(Ctl c) const override { return m_text.value(c); }
    // Only Edit rows are in m_upperCase, so other captions are stored as given.
    void setTextOf(Ctl c, const QString& text) override { m_text[c] = m_upperCase.contains(c) ? text.toUpper() : text; }
    bool checkedOf(Ctl c) const override { return m_checked.value(c); }
    void setCheckedOf(Ctl c, bool checked) override;
    int valueOf(Ctl c) const override;
    void setValueOf(Ctl c, int value) override { m_spinText[c] = QString::number(value); }
    // Defaults to true, so only controls explicitly disabled, such as the timers at construction,
    // read as disabled.
    bool enabledOf(Ctl c) const override { return m_enabled.value(c, true); }
    void setEnabledOf(Ctl c, bool enabled) override { m_enabled[c] = enabled; }
    // Defaults to false, so a control with no layout row reads as hidden until shown.
    bool visibleOf(Ctl c) const override { return m_visible.value(c); }
    void setVisibleOf(Ctl c, bool visible) override { m_visible[c] = visible; }
    void setLeftOf(Ctl c, int x) override { m_left[c] = x; }
    void setFocusOn(Ctl c) override { focus = c; }
    void setMaximumOf(Ctl c, int maximum) override { m_maximum[c] = maximum; }
    void setPositionOf(Ctl c, int position) override { m_position[c] = position; }
    void setIntervalOf(Ctl c, int ms) override { m_interval[c] = ms; }
    QStringList itemsOf(Ctl c) const override { return m_items.value(c); }
    void addItemTo(Ctl c, const QString& item) override;
    void setItemsOf(Ctl c, const QStringList& items) override;
    // A list with nothing selected reads -1.
    int selectedIndexOf(Ctl c) const override { return m_selected.value(c, -1); }
    void removeItemFrom(Ctl c, int index) override;

private:
    QHash<Ctl, QString> m_text;
    QSet<Ctl> m_upperCase; // edit fields show their text in upper case
    QHash<Ctl, bool> m_checked;
    QHash<Ctl, bool> m_enabled;
    QHash<Ctl, bool> m_visible;
    QHash<Ctl, int> m_left;
    QHash<Ctl, int> m_maximum;
    QHash<Ctl, int> m_position;
    QHash<Ctl, int> m_interval;
    // Stored as text so a test can set a spin field to something that is not a number.
    QHash<Ctl, QString> m_spinText;
    // Present only for spin fields. valueOf relies on this to tell them from other controls.
    QHash<Ctl, int> m_spinMinimum;
    QHash<Ctl, QStringList> m_items;
    QHash<Ctl, int> m_selected;
};

} // namespace peldo::testing
