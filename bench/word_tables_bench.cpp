// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the six dictionary files, and the slowest dictionary lookup: a word absent from a full table.
#include "words/word_tables.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>

namespace peldo {
namespace {

// The shipped files when they are there; otherwise files of the same size (70,000 words) made up here.
struct DictionaryFolder {
    DictionaryFolder()
    {
        const QString shipped = QStringLiteral(PELDO_SOURCE_DIR "/assets/");
        if (QFile::exists(shipped + QStringLiteral("F.frd"))) {
            path = shipped;
            return;
        }
        path = temp.path() + QLatin1Char('/');
        constexpr int kWords[] = {5100, 10500, 16000, 17000, 11000, 10400};
        std::mt19937 random(7);
        for (int length = kMinWordLength; length <= kMaxWordLength; ++length) {
            QByteArray bytes;
            for (int i = 0; i < kWords[length - kMinWordLength] * length; ++i)
                bytes += char(std::uint8_t('A' + random() % 26 + decalage));
            QFile file(path + QLatin1Char(dictionaryFileLetter(length)) + QStringLiteral(".frd"));
            file.open(QIODevice::WriteOnly);
            file.write(bytes);
        }
    }
    QTemporaryDir temp;
    QString path;
};

DictionaryFolder& folder()
{
    static DictionaryFolder f;
    return f;
}

void BM_LoadSixDictionaryFiles(benchmark::State& state)
{
    WordTables tables;
    qint64 bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (int length = kMinWordLength; length <= kMaxWordLength; ++length) {
            const QString file = folder().path + QLatin1Char(dictionaryFileLetter(length)) + QStringLiteral(".frd");
            int compteur = 0;
            loadDictionaryFile(file, tables[length], compteur);
            bytes += qint64(compteur) * length;
        }
        benchmark::DoNotOptimize(tables[10].stored());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_LoadSixDictionaryFiles)->Unit(benchmark::kMillisecond);

void BM_LookupAbsentWordInFullTable(benchmark::State& state)
{
    const int length = int(state.range(0));
    WordTable table(length);
    std::mt19937 random(11);
    QByteArray word(length, 'A');
    while (!table.isFull()) {
        for (char& c : word)
            c = char('A' + random() % 26);
        word[0] = 'Q'; // every word shares its first letters with the one sought: the worst case
        word[1] = 'U';
        word[2] = 'I';
        word[3] = 'L';
        table.append(word);
    }
    const QByteArray absent = QByteArray("QUIL") + QByteArray(length - 4, '#');
    for (auto _ : state)
        benchmark::DoNotOptimize(table.indexOf(absent, kTableSlots - 1));
}
BENCHMARK(BM_LookupAbsentWordInFullTable)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace peldo
