// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/engine_rig.h"

#include "support/plain_jpeg.h"

namespace peldo::testing {
EngineRig::EngineRig()
{
    // The JPEG is made once per process, as a function-local static, and is handed to each new
    // engine's background.
    static const QByteArray background = plainBoardJpeg(QColor(90, 90, 90), 95);
    engine.state().background.setData(background);
    engine.setView(&view);
}

void EngineRig::setWords(int length, const QStringList& words)
{
    // The table is reached by using the length itself as the index. Its count lives apart in
    // wordCounts and must be kept in step, because GridRig::submitAccepted bounds its lookups by
    // that count.
    WordTable& table = engine.state().wordTables[length];
    table.clear();
    for (const QString& w : words)
        table.append(w.toLatin1());
    engine.state().wordCounts[std::size_t(length)] = table.stored();
}

void EngineRig::drawNext(const QString& word)
{
    const WordTable& table = engine.state().wordTables[int(word.size())];
    // Finds the word anywhere in the table and queues its slot as the next draw. FakePlatform
    // reduces that draw modulo n, so it picks this slot when the engine draws below the table
    // size.
    const int index = table.indexOf(word.toLatin1(), table.stored() - 1);
    Q_ASSERT(index >= 0);
    platform.draws.push_back(index);
}

void EngineRig::type(const QString& letters)
{
    for (QChar c : letters)
        engine.keyPressed(c == QLatin1Char('\b') ? kKeyBackspace : c.toUpper().unicode());
}

int EngineRig::runReveal(int limit)
{
    int ticks = 0;
    // The limit keeps a reveal that never stops from hanging the test.
    while (engine.revealRunning() && ticks < limit) {
        engine.revealTick();
        ++ticks;
    }
    return ticks;
}

void EngineRig::changeOptions(const std::function<void(GameOptions&)>& change)
{
    // Starts from the current player options, so only the fields the callback touches change.
    GameOptions options = engine.playerOptions();
    change(options);
    engine.setOptions(options);
}

} // namespace peldo::testing
