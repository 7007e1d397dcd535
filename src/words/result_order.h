// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace peldo {

// The order of the results list: newest first, by the date a line begins with ("Le 14/12/2026 JOUEUR 1 a
// réalisé..."). Lines without such a date come after every dated one; lines of one day, and the undated ones,
// keep the order they came in, except that a new result goes above the others of its day.

// The day a results line begins with, as yyyymmdd; -1 when it begins with no valid "Le dd/MM/yyyy".
int resultDay(const QString& line);

// Where a new line goes: above every line of its day or earlier; an undated one after everything.
qsizetype resultInsertIndex(const QStringList& lines, const QString& line);

// Puts a whole list in that order at once.
void sortResultLines(QStringList& lines);

} // namespace peldo
