// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/sorted_list.h"

#include "words/position_sort.h"

#include <unicode/ucol.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace peldo {
namespace {

// French order at the accent level: letter case is ignored, accents tell equal letters apart.
// Comparisons and sort keys come from this one collator, so both always agree.
class ListCollator {
public:
    ListCollator()
    {
        UErrorCode status = U_ZERO_ERROR;
        m_collator = ucol_open("fr_FR", &status);
        if (U_FAILURE(status)) {
            ucol_close(m_collator);
            m_collator = nullptr;
            return;
        }
        ucol_setStrength(m_collator, UCOL_SECONDARY);
    }
    ~ListCollator() { ucol_close(m_collator); }
    ListCollator(const ListCollator&) = delete;
    ListCollator& operator=(const ListCollator&) = delete;

    bool isOpen() const { return m_collator != nullptr; }

    int compare(const QString& a, const QString& b) const
    {
        if (!m_collator)
            return QString::compare(a, b, Qt::CaseInsensitive);
        return ucol_strcoll(m_collator, chars(a), int32_t(a.size()), chars(b), int32_t(b.size()));
    }

    // Appends the entry's sort key, ended by its NUL, to `keys`.
    void appendKey(const QString& entry, std::string& keys) const
    {
        // Room for the key of a results line at once; a longer entry asks twice.
        const int32_t room = int32_t(std::max<qsizetype>(64, 4 * entry.size() + 16));
        const std::size_t at = keys.size();
        keys.resize(at + std::size_t(room));
        int32_t length = ucol_getSortKey(m_collator, chars(entry), int32_t(entry.size()),
                                         reinterpret_cast<uint8_t*>(keys.data() + at), room);
        if (length > room) {
            keys.resize(at + std::size_t(length));
            length = ucol_getSortKey(m_collator, chars(entry), int32_t(entry.size()),
                                     reinterpret_cast<uint8_t*>(keys.data() + at), length);
        }
        keys.resize(at + std::size_t(std::max(length, 1)));
        keys.back() = '\0';
    }

private:
    static const UChar* chars(const QString& s) { return reinterpret_cast<const UChar*>(s.utf16()); }

    UCollator* m_collator = nullptr;
};

const ListCollator& listCollator()
{
    static const ListCollator collator;
    return collator;
}

// Capitals A to Z alone, as the added words are. Among such entries the French order is the order of their
// codes, so they are compared without the collator, whose language tables cost a megabyte and more once loaded.
bool isPlainCapitals(const QString& entry)
{
    return std::all_of(entry.begin(), entry.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

} // namespace

int compareListEntries(const QString& a, const QString& b)
{
    if (isPlainCapitals(a) && isPlainCapitals(b))
        return QString::compare(a, b, Qt::CaseSensitive);
    return listCollator().compare(a, b);
}

qsizetype sortedInsertIndex(const QStringList& entries, const QString& entry)
{
    const auto at = std::upper_bound(entries.begin(), entries.end(), entry,
                                     [](const QString& x, const QString& y) { return compareListEntries(x, y) < 0; });
    return at - entries.begin();
}

void sortListEntries(QStringList& entries)
{
    if (std::all_of(entries.cbegin(), entries.cend(), isPlainCapitals)) {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
        return;
    }
    const ListCollator& collator = listCollator();
    if (!collator.isOpen()) {
        std::stable_sort(entries.begin(), entries.end(),
                         [](const QString& a, const QString& b) { return compareListEntries(a, b) < 0; });
        return;
    }
    std::string keys;
    std::vector<std::size_t> keyStart;
    keyStart.reserve(std::size_t(entries.size()));
    for (const QString& entry : std::as_const(entries)) {
        keyStart.push_back(keys.size());
        collator.appendKey(entry, keys);
    }
    const char* base = keys.data();
    sortByPositions(entries, [&](qsizetype a, qsizetype b) {
        return std::strcmp(base + keyStart[std::size_t(a)], base + keyStart[std::size_t(b)]) < 0;
    });
}

} // namespace peldo
