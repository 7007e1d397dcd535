// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/sorted_list_box.h"

#include <QSize>
#include <QStringListModel>

namespace peldo {

// The entries as one list of texts: taking the whole list out or putting it in is a single copy, never
// one row at a time.
class ListBoxModel : public QStringListModel {
public:
    ListBoxModel(int itemHeight, QObject* parent) : QStringListModel(parent), m_itemHeight(itemHeight) {}

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::SizeHintRole)
            return QSize(0, m_itemHeight);
        return QStringListModel::data(index, role);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
    }

private:
    int m_itemHeight;
};

ListBox::ListBox(const EntryOrder* order, int itemHeight, QWidget* parent)
    : QListView(parent), m_order(order), m_model(new ListBoxModel(itemHeight, this))
{
    setModel(m_model);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

int ListBox::count() const
{
    return m_model->rowCount();
}

QStringList ListBox::entries() const
{
    return m_model->stringList();
}

void ListBox::addEntry(const QString& entry)
{
    const int row = m_order ? int(m_order->insertIndex(m_model->stringList(), entry)) : count();
    m_model->insertRows(row, 1);
    m_model->setData(m_model->index(row), entry);
}

void ListBox::setEntries(QStringList entries)
{
    if (m_order)
        m_order->sortAll(entries);
    m_model->setStringList(entries);
}

int ListBox::selectedRow() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void ListBox::selectRow(int row)
{
    setCurrentIndex(m_model->index(row));
}

void ListBox::removeEntry(int row)
{
    if (row < 0 || row >= count())
        return;
    m_model->removeRows(row, 1);
    // Like the desktop's list box, nothing is selected after a deletion.
    clearSelection();
    setCurrentIndex(QModelIndex());
}

} // namespace peldo
