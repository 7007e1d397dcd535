// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/code_page.h"

#include <array>

namespace peldo {
namespace {

// Bytes 0x80..0x9F; every other byte is the Unicode character of the same value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Decoding needs no search: one table lookup for 0x80..0x9F, the byte's own value otherwise.
char16_t toUnicode(unsigned char byte)
{
    return (byte >= 0x80 && byte <= 0x9F) ? kHighControls[byte - 0x80] : char16_t(byte);
}

// Encoding is the reverse: units under 0x80 and in 0xA0..0xFF are their own byte, the rest are
// searched in the table, and -1 means the code page has no byte for them.
int toByte(char16_t unit)
{
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF))
        return unit;
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == unit)
            return int(0x80 + i);
    return -1;
}

} // namespace

bool codePageHolds(QChar c)
{
    return toByte(c.unicode()) >= 0;
}

QString decodeCp1252(QByteArrayView bytes)
{
    // The text has exactly one character per byte, so its length equals the byte count.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(toUnicode(static_cast<unsigned char>(bytes[i])));
    return text;
}

QByteArray encodeCp1252(const QString& text, int* replaced)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    int misses = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        int byte = toByte(unit);
        // Each unit with no byte adds one miss and one "?", a lone surrogate half included; a full
        // pair also adds only one, since its second half is skipped.
        if (byte < 0) {
            byte = '?';
            ++misses;
            // A character outside the basic plane is one "?" for its two halves.
            if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
                ++i;
        }
        bytes.append(char(byte));
    }
    // `replaced` may be null when the caller does not need the count.
    if (replaced)
        *replaced = misses;
    return bytes;
}

} // namespace peldo
