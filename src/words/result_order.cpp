// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/result_order.h"

#include "words/position_sort.h"

#include <QDate>

#include <algorithm>
#include <vector>

namespace peldo {
namespace {

// The number written with `count` digits at `at`, or -1.
int digitsAt(const QString& text, qsizetype at, int count)
{
    int number = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const QChar c = text.at(i);
        if (c < u'0' || c > u'9') return -1;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

} // namespace

int resultDay(const QString& line)
{
    // "Le dd/MM/yyyy", then the end of the line or a blank.
    constexpr qsizetype kLength = 13;
    if (line.size() < kLength || !line.startsWith(QLatin1String("Le ")) || line.at(5) != u'/' || line.at(8) != u'/')
        return -1;
    if (line.size() > kLength && line.at(kLength) != u' ') return -1;
    const int day = digitsAt(line, 3, 2);
    const int month = digitsAt(line, 6, 2);
    const int year = digitsAt(line, 9, 4);
    if (day < 0 || month < 0 || year < 0 || !QDate(year, month, day).isValid()) return -1;
    return year * 10000 + month * 100 + day;
}

qsizetype resultInsertIndex(const QStringList& lines, const QString& line)
{
    const int day = resultDay(line);
    if (day < 0) return lines.size();
    const auto at = std::partition_point(lines.begin(), lines.end(),
                                         [day](const QString& other) { return resultDay(other) > day; });
    return at - lines.begin();
}

void sortResultLines(QStringList& lines)
{
    // One date per line, then one stable sort of the positions.
    std::vector<int> days;
    days.reserve(std::size_t(lines.size()));
    for (const QString& line : std::as_const(lines))
        days.push_back(resultDay(line));
    sortByPositions(lines, [&days](qsizetype a, qsizetype b) { return days[std::size_t(a)] > days[std::size_t(b)]; });
}

} // namespace peldo
