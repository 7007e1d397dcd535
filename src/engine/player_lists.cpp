// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/player_lists.h"

#include "words/result_order.h"
#include "words/sorted_list.h"

namespace peldo {

// Starting through replace sorts the first entries, just as later replacements are sorted.
OrderedList::OrderedList(PlayerList which, QStringList entries) : m_which(which) { replace(std::move(entries)); }

int OrderedList::add(const QString& entry)
{
    // Results use their own result order and other lists use the sorted-list order; the returned
    // index is where the entry now sits.
    const qsizetype at = m_which == PlayerList::Results ? resultInsertIndex(m_entries, entry)
                                                        : sortedInsertIndex(m_entries, entry);
    m_entries.insert(at, entry);
    return int(at);
}

void OrderedList::replace(QStringList entries)
{
    // The same ordering as add keeps later insert indexes correct.
    if (m_which == PlayerList::Results)
        sortResultLines(entries);
    else
        sortListEntries(entries);
    m_entries = std::move(entries);
}

} // namespace peldo
