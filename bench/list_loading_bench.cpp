// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a player's list: the file read and split, the entries sorted once and put into the sorted list box.
#include "widgets/sorted_list_box.h"
#include "words/list_file.h"
#include "words/sorted_list.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <random>

namespace peldo {
namespace {

constexpr EntryOrder kGameOrder{sortedInsertIndex, sortListEntries};

// Entries in no order: added words of 5 to 10 letters and result lines, as a hand-edited or merged file holds.
QStringList shuffledEntries(int count)
{
    std::mt19937 random(11);
    QStringList entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString entry;
        if (i % 4 == 3)
            entry = QStringLiteral("Le %1/%2/20%3 JOUEUR %4 à realisé %5 points en %6 grilles")
                        .arg(1 + random() % 28).arg(1 + random() % 12).arg(random() % 30).arg(1 + random() % 2)
                        .arg(50 * (1 + random() % 20)).arg(1 + random() % 30);
        if (entry.isEmpty()) {
            const int length = 5 + int(random() % 6);
            for (int k = 0; k < length; ++k)
                entry += QChar(char16_t(u'A' + random() % 26));
        }
        entries.append(entry);
    }
    return entries;
}

void BM_SortListEntries(benchmark::State& state)
{
    const QStringList entries = shuffledEntries(int(state.range(0)));
    for (auto _ : state) {
        QStringList copy = entries;
        sortListEntries(copy);
        benchmark::DoNotOptimize(copy.constData());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SortListEntries)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// What start-up does with "ajouts.frd" or "scores.frd": read the file, then fill the list box once.
void BM_LoadListFileIntoListBox(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scores.frd"));
    writeListFile(path, shuffledEntries(int(state.range(0))));
    ListBox box(&kGameOrder, 16);
    for (auto _ : state) {
        box.setEntries(readListFile(path).lines);
        benchmark::DoNotOptimize(box.count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadListFileIntoListBox)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One word added to a long list at its place, as the add-word answer does.
void BM_AddOneEntryToALongList(benchmark::State& state)
{
    ListBox box(&kGameOrder, 16);
    box.setEntries(shuffledEntries(int(state.range(0))));
    for (auto _ : state) {
        box.addEntry(QStringLiteral("MAISON"));
        state.PauseTiming();
        box.removeEntry(box.count() / 2);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AddOneEntryToALongList)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace peldo
