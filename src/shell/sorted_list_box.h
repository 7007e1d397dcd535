// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>
#include <QStringList>

namespace peldo {

class ListBoxModel;

// A list box of fixed-height, read-only entries over a list of texts; a sorted one keeps the game's order:
// a new entry goes in at its place, a whole list is sorted once as it comes in.
class ListBox : public QListView {
public:
    ListBox(bool sorted, int itemHeight, QWidget* parent = nullptr);

    bool isSorted() const { return m_sorted; }
    int count() const;
    QStringList entries() const;
    void addEntry(const QString& entry);
    // Replaces every entry at once.
    void setEntries(QStringList entries);
    void clearEntries() { setEntries({}); }
    int selectedRow() const; // -1 when nothing is selected
    void selectRow(int row);
    // Removes an entry; nothing is selected afterwards.
    void removeEntry(int row);

private:
    bool m_sorted;
    ListBoxModel* m_model;
};

} // namespace peldo
