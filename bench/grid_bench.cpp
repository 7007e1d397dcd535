// SPDX-License-Identifier: GPL-3.0-or-later
// One reveal tick in the middle of a row (finish a cell, judge the next, paint it), and one submission of a
// word absent from a full table (the slowest dictionary test a player can cause).
#include "engine/engine.h"
#include "support/plain_jpeg.h"

#include <benchmark/benchmark.h>

#include <random>

namespace peldo {
namespace {

class BenchPlatform : public Platform {
public:
    void reseedRandom() override {}
    int randomBelow(int) override { return 0; }
    QString shortDate() const override { return {}; }
    void beep() override {}
    bool confirm(const QString&) override { return false; }
    void message(const QString&) override {}
    void closeWindow() override {}
    void runClock(Clock, bool) override {}
    void setRevealInterval(int) override {}
};

// No device: cues cost nothing and never wait, as with the sound switched off.
class NoSoundDevice : public SoundDevice {
public:
    bool isOpen() const override { return false; }
    int createVoice(int) override { return -1; }
    bool isSounding(int) const override { return false; }
    void start(int, float) override {}
    void sleepMilliseconds(int) override {}
    void setPaused(bool) override {}
};

struct BenchGame {
    BenchGame()
    {
        engine.state().background.setData(testing::plainBoardJpeg(QColor(90, 90, 90)));
        GameOptions options;
        options.wordLength = kMaxWordLength;
        options.sound = false;
        engine.setOptions(options);
    }

    // A grid whose secret is GRENOUILLE, the word GOUTTELLES known too, with the board at `factor`.
    void startGrid(int factor)
    {
        engine.board().setSharpFactor(factor);
        GameState& e = engine.state();
        WordTable& table = e.wordTables[10];
        table.append("GRENOUILLE");
        table.append("GOUTTELLES");
        e.wordCounts[10] = table.stored();
        // A game runs: the grid takes the letters typed.
        engine.setRunning(true);
        engine.newGrid();
    }

    BenchPlatform platform;
    NoSoundDevice device;
    CuePlayer cues{device};
    Engine engine{platform, cues};
};

// Secret GRENOUILLE, proposal GOUTTELLES: red, yellow and navy cells in one row; the board painted at
// the argument's factor as well (1: the plain board alone).
void BM_RevealTick(benchmark::State& state)
{
    BenchGame game;
    game.startGrid(int(state.range(0)));
    GameState& e = game.engine.state();
    for (char letter : QByteArray("GOUTTELLES"))
        game.engine.keyPressed(letter);
    for (auto _ : state) {
        // Stay within the row: every tick finishes a white cell and shows the next one.
        if (e.column >= e.length)
            e.column = 0;
        game.engine.revealTick();
    }
    benchmark::DoNotOptimize(game.engine.board().image().constBits());
}
BENCHMARK(BM_RevealTick)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A new grid's background at the argument's factor: the sharp picture starts as the background scaled
// smoothly. Then a change of factor, which paints the sharp picture again from the grid's steps.
void BM_BoardReset(benchmark::State& state)
{
    BenchGame game;
    Board& board = game.engine.board();
    board.setSharpFactor(int(state.range(0)));
    const QImage& background = game.engine.state().background.picture();
    for (auto _ : state)
        board.reset(background);
    benchmark::DoNotOptimize(board.sharpImage());
}
BENCHMARK(BM_BoardReset)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_FactorChangeMidGrid(benchmark::State& state)
{
    BenchGame game;
    game.startGrid(1);
    GameState& e = game.engine.state();
    // Five rows revealed (a sixth failure would end the grid and start the next).
    for (int row = 0; row < 5; ++row) {
        for (char letter : QByteArray("GOUTTELLES"))
            game.engine.keyPressed(letter);
        while (game.engine.revealRunning())
            game.engine.revealTick();
    }
    Board& board = game.engine.board();
    for (auto _ : state) {
        board.setSharpFactor(1);
        board.setSharpFactor(int(state.range(0)));
    }
    state.counters["steps"] = double(board.rememberedSteps());
    state.counters["rows"] = e.row;
}
BENCHMARK(BM_FactorChangeMidGrid)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_SubmitAbsentWordFullTable(benchmark::State& state)
{
    const int length = int(state.range(0));
    BenchGame game;
    GameState& e = game.engine.state();
    WordTable& table = e.wordTables[length];
    std::mt19937 random(11);
    QByteArray word(length, 'A');
    while (!table.isFull()) {
        for (char& c : word)
            c = char('A' + random() % 26);
        word.replace(0, 4, "QUIL"); // every word shares its head with the one sought: the worst case
        table.append(word);
    }
    e.wordCounts[std::size_t(length)] = table.stored();
    e.length = length;
    e.secret = table.slot(0).toByteArray();
    // Its tail matches no stored word, whatever the length.
    const QByteArray absent = QByteArray("QUIL") + QByteArray(length - 4, '#');
    // The reveal each submission starts is never ticked.
    for (auto _ : state)
        game.engine.submitRow(absent);
    benchmark::DoNotOptimize(e.proposal);
}
BENCHMARK(BM_SubmitAbsentWordFullTable)
    ->Arg(5)
    ->Arg(10)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace peldo
