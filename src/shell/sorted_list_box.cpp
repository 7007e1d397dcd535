// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/sorted_list_box.h"

#include "words/sorted_list.h"

namespace peldo {

ListBox::ListBox(bool sorted, int itemHeight, QWidget* parent)
    : QListWidget(parent), m_sorted(sorted), m_itemHeight(itemHeight)
{
    // Every entry has the same fixed height, so the view can lay rows out from the first one
    // alone.
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QStringList ListBox::entries() const
{
    // The texts of all rows, top to bottom.
    QStringList list;
    list.reserve(count());
    for (int row = 0; row < count(); ++row)
        list.append(item(row)->text());
    return list;
}

void ListBox::addEntry(const QString& entry)
{
    auto* row = new QListWidgetItem(entry);
    // Width 0 leaves the width to the view; only the height is fixed.
    row->setSizeHint(QSize(0, m_itemHeight));
    // A sorted box finds the new entry's place among the current texts; an unsorted one appends it
    // at the end.
    insertItem(m_sorted ? int(sortedInsertIndex(entries(), entry)) : count(), row);
}

} // namespace peldo
