// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace peldo {

// The order of the game's sorted lists (added words, results): alphabetical, letter case ignored,
// accented letters beside their plain ones.
int compareListEntries(const QString& a, const QString& b);

// Where a new entry goes: after every entry that does not sort after it, so equal entries keep their arrival order.
qsizetype sortedInsertIndex(const QStringList& entries, const QString& entry);

// Puts a whole list in that order at once (equal entries keep their order): one sort key per entry, then
// one sort, so a list of a hundred thousand entries takes a few tens of milliseconds.
void sortListEntries(QStringList& entries);

} // namespace peldo
