// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/sorted_list.h"

#include <QCollator>

#include <algorithm>

namespace peldo {
namespace {

const QCollator& listCollator()
{
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::French, QLocale::France)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

} // namespace

int compareListEntries(const QString& a, const QString& b)
{
    return listCollator().compare(a, b);
}

qsizetype sortedInsertIndex(const QStringList& entries, const QString& entry)
{
    const auto at = std::upper_bound(entries.begin(), entries.end(), entry,
                                     [](const QString& x, const QString& y) { return compareListEntries(x, y) < 0; });
    return at - entries.begin();
}

} // namespace peldo
