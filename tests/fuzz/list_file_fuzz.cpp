// SPDX-License-Identifier: GPL-3.0-or-later
// A list file read, written back and read again gives the same entries; no NUL survives in an entry.
#include "fuzz_support.h"
#include "words/list_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace peldo;
    const QByteArray bytes = fuzz::input(data, size);
    const QStringList lines = splitListText(bytes);
    for (const QString& line : lines)
        fuzz::require(!line.contains(QChar(0)) && !line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')),
                      "an entry holds no NUL and no line end");
    int replaced = -1;
    const QByteArray written = joinListText(lines, &replaced);
    fuzz::require(replaced == 0, "every character read can be written back");
    fuzz::require(splitListText(written) == lines, "what is written reads back the same");

    // The same through real files, as a save and the next start do.
    const QString path = fuzz::scratchFile("ajouts.frd", bytes);
    const ListFileContent first = readListFile(path);
    fuzz::require(first.status == ListFileStatus::Read && first.lines == lines, "the file reads as its bytes split");
    const QString again = fuzz::scratchFile("scores.frd", {});
    fuzz::require(writeListFile(again, first.lines), "the entries can be written");
    fuzz::require(readListFile(again).lines == lines, "the written file reads back the same");
    return 0;
}
