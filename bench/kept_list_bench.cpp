// SPDX-License-Identifier: GPL-3.0-or-later
// The player's lists at the largest size the game reads (16 MB files of one-letter lines, of empty lines, of one
// line): the start-up load into a list box, and one change saved (merged into the file under its lock). Each
// reports the peak resident memory it added (the process's peak is reset first), besides its time.
#include "session/kept_list.h"
#include "widgets/sorted_list_box.h"
#include "words/list_file.h"
#include "words/sorted_list.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <fstream>
#include <string>

#include <malloc.h>

namespace peldo {
namespace {

constexpr EntryOrder kGameOrder{sortedInsertIndex, sortListEntries};

// A list file of about the largest size the game reads, `room` bytes short of it.
QByteArray hostileFile(int shape, qsizetype room = 1)
{
    const qsizetype bytes = kMaxListFileBytes - room;
    switch (shape) {
    case 0:
        return QByteArray("A\r\n").repeated(bytes / 3);
    case 1:
        return QByteArray(bytes, '\n');
    default:
        return QByteArray(bytes, 'a');
    }
}

const char* shapeName(int shape)
{
    return shape == 0 ? "one-letter lines" : shape == 1 ? "empty lines" : "one long line";
}

// VmHWM and VmRSS of this process, in megabytes.
double statusMegabytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(std::string(field).size())) / 1024;
    return 0;
}

// From here on, the peak is measured from what is resident now, memory freed earlier given back first.
double resetPeak()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    return statusMegabytes("VmRSS:");
}

void BM_LoadFullListFileIntoListBox(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scores.frd"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(hostileFile(int(state.range(0))));
    }
    double added = 0;
    for (auto _ : state) {
        const double before = resetPeak();
        KeptList list({path});
        list.load(path);
        ListBox box(&kGameOrder, 16);
        box.setEntries(list.entries());
        list.adoptOrder(box.entries());
        benchmark::DoNotOptimize(box.count());
        added = std::max(added, statusMegabytes("VmHWM:") - before);
    }
    state.SetLabel(shapeName(int(state.range(0))));
    state.counters["peak_added_MB"] = added;
}
BENCHMARK(BM_LoadFullListFileIntoListBox)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// One line deleted and one added in the window, then saved: the whole file read and merged under the lock. The file
// is a megabyte short of the limit, so that the additions fit.
void BM_SaveAChangeIntoAFullListFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scores.frd"));
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(hostileFile(int(state.range(0)), 1024 * 1024));
    }
    KeptList list({path});
    list.load(path);
    double added = 0;
    for (auto _ : state) {
        QStringList shown = list.entries();
        if (!shown.isEmpty())
            shown.removeFirst();
        shown.append(QStringLiteral("Le 13/12/2001 JOUEUR 1"));
        const double before = resetPeak();
        list.take(shown);
        const SaveResult saved = list.save();
        added = std::max(added, statusMegabytes("VmHWM:") - before);
        if (!saved.saved)
            state.SkipWithError(saved.cause.toUtf8().constData());
    }
    state.SetLabel(shapeName(int(state.range(0))));
    state.counters["peak_added_MB"] = added;
}
BENCHMARK(BM_SaveAChangeIntoAFullListFile)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace peldo
