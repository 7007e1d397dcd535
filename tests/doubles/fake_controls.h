// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/controls.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

namespace peldo::testing {

// The window as plain values, starting as the window's layout does.
class FakeControls : public Controls {
public:
    FakeControls();

    // A control never given text reads as a default-constructed QString.
    QString text(Ctl c) const override { return m_text.value(c); }
    // Controls listed in m_upperCase store their text upper-cased, so text() returns the converted
    // form.
    void setText(Ctl c, const QString& text) override { m_text[c] = m_upperCase.contains(c) ? text.toUpper() : text; }
    bool isChecked(Ctl c) const override { return m_checked.value(c); }
    void setChecked(Ctl c, bool checked) override;
    int value(Ctl c) const override;
    // Controls are enabled unless set otherwise. Checked and visible default to false, and
    // selectedIndex defaults to -1.
    bool isEnabled(Ctl c) const override { return m_enabled.value(c, true); }
    void setEnabled(Ctl c, bool enabled) override { m_enabled[c] = enabled; }
    bool isVisible(Ctl c) const override { return m_visible.value(c); }
    void setVisible(Ctl c, bool visible) override { m_visible[c] = visible; }
    void setLeft(Ctl c, int x) override { m_left[c] = x; }
    void setFocus(Ctl c) override { focus = c; }
    void setMaximum(Ctl c, int maximum) override { m_maximum[c] = maximum; }
    void setPosition(Ctl c, int position) override { m_position[c] = position; }
    void setInterval(Ctl c, int ms) override { m_interval[c] = ms; }
    // Returns the list by value; changing the result does not affect the control.
    QStringList items(Ctl c) const override { return m_items.value(c); }
    void addItem(Ctl c, const QString& item) override;
    void setItems(Ctl c, const QStringList& items) override;
    void clearItems(Ctl c) override { m_items[c].clear(); }
    int selectedIndex(Ctl c) const override { return m_selected.value(c, -1); }
    void removeItem(Ctl c, int index) override;
    // Only counts calls, so tests can check how often the engine asked for a refresh.
    void refreshBoard() override { ++refreshes; }
    void boardChanged() override { ++boardChanges; }

    // Test helpers.
    void setValue(Ctl c, int value) override { m_spinText[c] = QString::number(value); }
    // Lets a test type any text, numeric or not, to exercise value()'s fallback to the minimum.
    void setSpinText(Ctl c, const QString& text) { m_spinText[c] = text; }
    // Only tests set a selection; removeItem resets it to -1.
    void select(Ctl c, int index) { m_selected[c] = index; }
    int left(Ctl c) const { return m_left.value(c); }
    int maximum(Ctl c) const { return m_maximum.value(c); }
    int position(Ctl c) const { return m_position.value(c); }
    int interval(Ctl c) const { return m_interval.value(c); }
    void chooseLength(int length); // checks "Mots de N lettres"

    // Records the control that last received focus; it starts on GradBtn1.
    Ctl focus = Ctl::GradBtn1;
    int refreshes = 0;
    int boardChanges = 0;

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
    // Spin boxes hold text rather than numbers, so value() sees what a player typed before it is
    // parsed.
    QHash<Ctl, QString> m_spinText;
    QHash<Ctl, int> m_spinMinimum;
    // Item lists per control; ListBox2 and ListBox3 are kept sorted by addItem.
    QHash<Ctl, QStringList> m_items;
    // The selected row of each list; a missing entry reads as -1.
    QHash<Ctl, int> m_selected;
};

} // namespace peldo::testing
