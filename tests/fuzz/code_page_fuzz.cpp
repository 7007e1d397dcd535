// SPDX-License-Identifier: GPL-3.0-or-later
// Every byte string decodes and encodes back unchanged; any text encodes to one byte per character.
#include "fuzz_support.h"
#include "words/code_page.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace peldo;
    const QByteArray bytes = fuzz::input(data, size);
    const QString text = decodeCp1252(bytes);
    fuzz::require(text.size() == bytes.size(), "one character per byte");
    int replaced = -1;
    fuzz::require(encodeCp1252(text, &replaced) == bytes && replaced == 0, "bytes round-trip");

    // The same bytes taken as UTF-16 text: whatever it holds is written, at most one byte per code unit, and
    // reads back as written.
    const QString any = QString::fromUtf16(reinterpret_cast<const char16_t*>(data), qsizetype(size / 2));
    const QByteArray encoded = encodeCp1252(any, &replaced);
    fuzz::require(encoded.size() <= any.size(), "at most one byte per code unit");
    fuzz::require(replaced >= 0 && replaced <= any.size(), "replacements are counted");
    fuzz::require(encodeCp1252(decodeCp1252(encoded)) == encoded, "what is written reads back the same");
    return 0;
}
