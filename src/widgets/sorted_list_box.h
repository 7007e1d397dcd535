// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>
#include <QStringList>

namespace peldo {

class ListBoxModel;

// How a sorted list box orders its entries: where a new entry goes, and how a whole list is sorted at once.
struct EntryOrder {
    qsizetype (*insertIndex)(const QStringList& entries, const QString& entry);
    void (*sortAll)(QStringList& entries);
};

// A list box of fixed-height, read-only entries over a list of texts; a sorted one keeps the order it is
// given: a new entry goes in at its place, a whole list is sorted once as it comes in.
class ListBox : public QListView {
public:
    // `order` null: entries stay in the order they come.
    ListBox(const EntryOrder* order, int itemHeight, QWidget* parent = nullptr);

    bool isSorted() const { return m_order != nullptr; }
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
    const EntryOrder* m_order;
    ListBoxModel* m_model;
};

} // namespace peldo
