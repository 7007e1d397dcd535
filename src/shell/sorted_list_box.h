// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListWidget>
#include <QStringList>

namespace peldo {

// A list box of fixed-height items; a sorted one inserts each new entry at its place in the game's order.
class ListBox : public QListWidget {
public:
    ListBox(bool sorted, int itemHeight, QWidget* parent = nullptr);

    bool isSorted() const { return m_sorted; }
    QStringList entries() const;
    void addEntry(const QString& entry);

private:
    bool m_sorted;
    int m_itemHeight;
};

} // namespace peldo
