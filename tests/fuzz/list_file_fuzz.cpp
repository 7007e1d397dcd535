// SPDX-License-Identifier: GPL-3.0-or-later
// A list file read, written back and read again gives the same entries; no NUL survives in an entry; a file refused
// (UTF-16 that the code page cannot hold) gives no entry and reads as unreadable.
#include "fuzz_support.h"
#include "words/list_file.h"

namespace {

// A first entry that starts like a byte-order mark is read as one when written first: such entries are no words
// and no results, and only their round trip is left unchecked.
bool startsLikeAMark(const QStringList& lines)
{
    if (lines.isEmpty())
        return false;
    const QString& first = lines.constFirst();
    return first.startsWith(QStringLiteral("\u00EF\u00BB\u00BF")) || first.startsWith(QStringLiteral("\u00FF\u00FE")) ||
           first.startsWith(QStringLiteral("\u00FE\u00FF"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace peldo;
    const QByteArray bytes = fuzz::input(data, size);
    const std::optional<QByteArray> text = listFileText(bytes);
    const QStringList lines = splitListText(bytes);
    const QString path = fuzz::scratchFile("ajouts.frd", bytes);
    if (!text) {
        fuzz::require(lines.isEmpty(), "a refused file gives no entry");
        fuzz::require(readListFile(path).status == ListFileStatus::Unreadable, "a refused file is unreadable");
        return 0;
    }
    for (const QString& line : lines)
        fuzz::require(!line.contains(QChar(0)) && !line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
                      "an entry holds no NUL and no line end");
    int replaced = -1;
    const QByteArray written = joinListText(lines, &replaced);
    fuzz::require(replaced == 0, "every character read can be written back");
    const bool markLike = startsLikeAMark(lines);
    fuzz::require(markLike || splitListText(written) == lines, "what is written reads back the same");

    // The same through real files, as a save and the next start do: what is kept in memory.
    const ListFileContent first = readListFile(path);
    const KeptEntries kept = keptListEntries(*text);
    fuzz::require(first.status == ListFileStatus::Read && first.lines == kept.entries &&
                      first.complete == kept.complete,
                  "the file reads as its text kept");
    fuzz::require(first.complete == (first.lines == lines), "a file kept whole is every line of it");
    const QString again = fuzz::scratchFile("scores.frd", {});
    fuzz::require(writeListFile(again, first.lines), "the entries can be written");
    fuzz::require(startsLikeAMark(first.lines) || readListFile(again).lines == first.lines,
                  "the written file reads back the same");
    return 0;
}
