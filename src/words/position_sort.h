// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <algorithm>
#include <numeric>
#include <vector>

namespace peldo {

// Puts `list` in the order of a stable sort of its positions by `less(a, b)`, moving each entry once: for
// sort keys worked out beforehand, one per position, so that a long list is not compared entry by entry.
template <typename Less>
void sortByPositions(QStringList& list, Less less)
{
    std::vector<qsizetype> order(std::size_t(list.size()));
    std::iota(order.begin(), order.end(), qsizetype(0));
    std::stable_sort(order.begin(), order.end(), less);
    QStringList sorted;
    sorted.reserve(list.size());
    for (qsizetype index : order)
        sorted.append(std::move(list[index]));
    list = std::move(sorted);
}

} // namespace peldo
