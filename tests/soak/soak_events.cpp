// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak_events.h"

#include "engine/game_state.h"
#include "grid/text.h"

#include <QElapsedTimer>

#include <random>

namespace peldo::testing {
namespace {

// What a click does, as click() switches on it; each row of kClicks pairs a caption with one of
// these explicitly, so the order here need not follow the table.
enum class Button {
    StartOrStop,
    Options,
    Scores,
    Help,
    Dictionary,
    OptionsOk,
    HelpOk,
    ScoresOk,
    DeleteResult,
    DictionaryOk,
    DeleteWord,
    MessageOk,
    Daily,
};

// `name` is used only by describe() for the replay list, and `button` only by click().
struct Click {
    const char* name;
    Button button;
};

// The buttons of the window and of its panels ("Quitter" closes the window and is not part of a game).
const Click kClicks[] = {
    {"Commencer/Stopper", Button::StartOrStop}, {"Options de jeu", Button::Options},
    {"Voir Scores", Button::Scores},            {"Aide", Button::Help},
    {"Dictionnaire", Button::Dictionary},       {"Ok options", Button::OptionsOk},
    {"Ok aide", Button::HelpOk},                {"Ok scores", Button::ScoresOk},
    {"Sup. ligne", Button::DeleteResult},       {"Ok dictionnaire", Button::DictionaryOk},
    {"Supprimer mot", Button::DeleteWord},      {"Ok message", Button::MessageOk},
    // The word of the day, on one of the table's words (the window takes it from its calendar).
    {"Mot du jour", Button::Daily},
};
// A click event's index is a draw modulo this count, so a row added to kClicks is drawn with no
// other change.
constexpr int kClickCount = int(std::size(kClicks));

// A choice of the options panel: a radio button or a check box (the draw ignored), or a number field (the draw
// gives the number). `available` is whether the panel lets the player make it with the options as they stand.
struct OptionChoice {
    // Printed by describe(), with the event's value after it.
    const char* name;
    // Tested against the engine's player options before `apply`, so a choice the panel would grey
    // out is dropped without effect.
    bool (*available)(const GameOptions&);
    // `draw` is the event's second draw, 0..999; for example "points to reach" with draw 6 gives
    // 50 * (1 + 6 % 4) = 150.
    void (*apply)(GameOptions&, int draw);
};

bool always(const GameOptions&) { return true; }
// These gates follow the panel: the two many-player choices and the points target only in a points
// game, the words and minutes fields only in a timed game, the seconds field only with the word
// time limit.
bool inPointsGame(const GameOptions& o) { return o.points(); }
bool inTimedGame(const GameOptions& o) { return o.timed(); }
bool withWordTimeLimit(const GameOptions& o) { return o.wordTimeLimit; }

// Small targets and limits, so that games are won, lost and timed out often.
const OptionChoice kOptions[] = {
    {"one player", always, [](GameOptions& o, int) { o.players = Players::One; }},
    {"players taking turns", inPointsGame, [](GameOptions& o, int) { o.players = Players::TakingTurns; }},
    {"players sharing the grid", inPointsGame, [](GameOptions& o, int) { o.players = Players::SharingGrid; }},
    {"5 letters", always, [](GameOptions& o, int) { o.wordLength = 5; }},
    {"6 letters", always, [](GameOptions& o, int) { o.wordLength = 6; }},
    {"7 letters", always, [](GameOptions& o, int) { o.wordLength = 7; }},
    {"8 letters", always, [](GameOptions& o, int) { o.wordLength = 8; }},
    {"9 letters", always, [](GameOptions& o, int) { o.wordLength = 9; }},
    {"10 letters", always, [](GameOptions& o, int) { o.wordLength = 10; }},
    {"points game", always, [](GameOptions& o, int) { o.type = GameType::Points; }},
    {"Super Partie", always, [](GameOptions& o, int) { o.type = GameType::Timed; }},
    {"second letter", always, [](GameOptions& o, int) { o.secondLetter = !o.secondLetter; }},
    {"word time limit", always, [](GameOptions& o, int) { o.wordTimeLimit = !o.wordTimeLimit; }},
    {"sound", always, [](GameOptions& o, int) { o.sound = !o.sound; }},
    {"slow reveal", always, [](GameOptions& o, int) { o.slowReveal = true; }},
    {"fast reveal", always, [](GameOptions& o, int) { o.slowReveal = false; }},
    {"adding words", always, [](GameOptions& o, int) { o.addWordsDuringGame = !o.addWordsDuringGame; }},
    {"words to find", inTimedGame, [](GameOptions& o, int draw) { o.targetWords = 1 + draw % 3; }},
    {"points to reach", inPointsGame, [](GameOptions& o, int draw) { o.targetPoints = 50 * (1 + draw % 4); }},
    {"seconds per word", withWordTimeLimit, [](GameOptions& o, int draw) { o.secondsPerWord = 1 + draw % 20; }},
    {"minutes", inTimedGame, [](GameOptions& o, int draw) { o.minutes = 1 + draw % 2; }},
};
// Option events index this table modulo this count, so the index always stays within it.
constexpr int kOptionCount = int(std::size(kOptions));

// Row r holds the words of length kMinWordLength + r, as the constructor reads them; the rows run
// from 5 to 10 letters, so kMaxWordLength - kMinWordLength must not exceed five, or the
// constructor reads past the end. "Mot du jour" picks from any row.
const QStringList kWords[] = {
    {"ARBRE", "TERRE", "TARTE", "BALLE"},
    {"BATEAU", "CHEVAL", "DANSER", "ETOILE"},
    {"CHATEAU", "BALEINE", "CAROTTE"},
    {"ELEPHANT", "ABRICOTS"},
    {"CHOCOLATS", "AVENTURES"},
    {"DICTIONNAIRE", "ORDINATEUR"},
};

} // namespace

// One line of a replay list per event. A secret letter is printed as such because the actual
// letter is only known when the event is delivered; otherwise value 3, for example, reads "letter
// D".
QString describe(const SoakEvent& e)
{
    switch (e.kind) {
    case SoakKind::Letter:
        return e.value >= 26 ? QStringLiteral("letter of the secret") : QStringLiteral("letter %1").arg(QChar(u'A' + e.value));
    case SoakKind::OtherKey: return QStringLiteral("key %1").arg(e.value);
    case SoakKind::Backspace: return QStringLiteral("Backspace");
    case SoakKind::Click: return QStringLiteral("click \"%1\"").arg(QLatin1String(kClicks[e.index].name));
    case SoakKind::Option:
        return QStringLiteral("option %1 %2").arg(QLatin1String(kOptions[e.index].name)).arg(e.value);
    case SoakKind::Select: return QStringLiteral("select %1 in list %2").arg(e.value).arg(e.index);
    case SoakKind::Answer: return e.value ? QStringLiteral("answer Oui") : QStringLiteral("answer Non");
    case SoakKind::RevealTick: return QStringLiteral("reveal tick");
    case SoakKind::GameTick: return QStringLiteral("game clock tick");
    case SoakKind::WordTick: return QStringLiteral("word clock tick");
    }
    // Reached only by a kind outside the enum, which gives an empty line.
    return {};
}

// Every event takes one kind draw and one value draw, plus a second draw for Option and Select
// events. The same seed and count therefore give the same list with the same standard library,
// which lets a failing seed be replayed.
std::vector<SoakEvent> soakEvents(std::uint32_t seed, int count)
{
    std::mt19937 random(seed);
    // Weights: reveal ticks and letters most, as in a real game; everything else often enough to mix.
    std::discrete_distribution<int> kind({30, 2, 5, 8, 4, 2, 2, 30, 5, 5});
    std::vector<SoakEvent> events;
    events.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const auto k = SoakKind(kind(random));
        // A single draw feeds the index and the value; kinds that need neither keep it unused in
        // `value`.
        const int draw = int(random() % 1000);
        // For a click, `value` keeps the same draw that chose the index; click() reads it for
        // StartOrStop and Daily.
        SoakEvent e{k, 0, draw};
        // An odd draw gives 26, the secret's next letter; an even draw gives draw % 26. For
        // example, draw 7 gives 26 and draw 30 gives 4 (E).
        if (k == SoakKind::Letter)
            e.value = draw % 2 ? 26 : draw % 26;
        else if (k == SoakKind::OtherKey)
            e.value = 9 + draw % 40; // Tab, Return, digits, arrows...: never A..Z nor Backspace
        else if (k == SoakKind::Click)
            e.index = std::uint8_t(draw % kClickCount);
        else if (k == SoakKind::Option)
            e.index = std::uint8_t(draw % kOptionCount), e.value = int(random() % 1000);
        else if (k == SoakKind::Select)
            e.index = std::uint8_t(draw % 2), e.value = int(random() % 4) - 1;
        else if (k == SoakKind::Answer)
            e.value = draw % 2;
        // The capacity was reserved, so `events` grows to exactly `count` entries without
        // reallocating.
        events.push_back(e);
    }
    return events;
}

// Every length from kMinWordLength to kMaxWordLength gets its row of kWords before any event, so a
// game of any length option has words.
SoakGame::SoakGame() : m_rig(std::make_unique<EngineRig>())
{
    for (int length = kMinWordLength; length <= kMaxWordLength; ++length)
        m_rig->setWords(length, kWords[length - kMinWordLength]);
    m_rig->engine.setMessageShowing(false); // as start-up leaves it
}

// Applies one button press, dropping presses the window would not accept now, and mirrors the
// panels' open state in m_open for later events.
void SoakGame::click(const SoakEvent& e)
{
    EngineRig& rig = *m_rig;
    Engine& engine = rig.engine;
    // The options and "Mot du jour" buttons wait while a game runs.
    const bool idle = !rig.view.running;
    // A second press of the same button closes the panel again.
    auto toggle = [this](Panel panel) { m_open[panel] = !m_open[panel]; };
    auto close = [this](Panel panel) { m_open[panel] = false; };
    // With nothing selected (-1) there is no call; after a removal the selection is cleared, so a
    // repeated press does nothing until the next Select event.
    auto removeSelected = [this, &engine](PlayerList which) {
        int& selected = m_selected[int(which)];
        if (selected < 0)
            return;
        engine.removeListEntry(which, selected);
        selected = -1;
    };
    // e.index is below kClickCount by construction in soakEvents().
    switch (kClicks[e.index].button) {
    case Button::StartOrStop:
        // A player seldom stops a game: most games run until they are won, lost or out of time.
        if (engine.gameRunning() && e.value % 20 != 0)
            break;
        // With no game running this always starts one; with a game running it is reached only for
        // one value in twenty.
        engine.startOrStopClicked();
        break;
    case Button::Options:
        if (idle)
            toggle(OptionsPanel);
        break;
    // The list is refreshed only when the panel opens, not when the same press closes it.
    case Button::Scores:
        // Opening a list's panel brings in what other windows saved meanwhile.
        if (!m_open[ResultsPanel])
            engine.refreshList(PlayerList::Results);
        toggle(ResultsPanel);
        break;
    case Button::Help: toggle(HelpPanel); break;
    case Button::Dictionary:
        if (!m_open[DictionaryPanel])
            engine.refreshList(PlayerList::AddedWords);
        toggle(DictionaryPanel);
        break;
    case Button::OptionsOk: close(OptionsPanel); break;
    case Button::HelpOk: close(HelpPanel); break;
    case Button::ScoresOk: close(ResultsPanel); break;
    case Button::DictionaryOk: close(DictionaryPanel); break;
    case Button::DeleteResult:
        // A button of a closed panel cannot be pressed.
        if (m_open[ResultsPanel])
            removeSelected(PlayerList::Results);
        break;
    case Button::DeleteWord:
        if (m_open[DictionaryPanel])
            removeSelected(PlayerList::AddedWords);
        break;
    // Without a message shown the press is dropped, as the window shows no such button then.
    case Button::MessageOk:
        if (engine.messageShowing())
            engine.messageOkClicked();
        break;
    case Button::Daily: {
        // The row is value / 16 modulo 6, and the word within it is value / 128 modulo the row's
        // size. For example, value 300 gives row 18 % 6 = 0 and word 2 % 4 = 2, so "TARTE" with a
        // first field of 301.
        const QStringList& words = kWords[(e.value / 16) % std::size(kWords)];
        if (idle)
            engine.startDaily(DailyGrid{1 + e.value, words[(e.value / 128) % words.size()].toLatin1()});
        break;
    }
    }
}

// Nothing happens unless the options panel is open and the choice is available under the engine's
// current player options.
void SoakGame::changeOption(const SoakEvent& e)
{
    if (!m_open[OptionsPanel])
        return;
    const OptionChoice& choice = kOptions[e.index];
    if (!choice.available(m_rig->engine.playerOptions()))
        return;
    // The panel keeps its rule: a Super Partie is for one player.
    m_rig->changeOptions([&](GameOptions& o) {
        choice.apply(o, e.value);
        // Settled after every single choice, so a toggle that would break a panel rule is
        // corrected before the engine receives the options.
        o = settledOptions(o);
    });
}

// The event goes in first, then a new game closes the panels, then the doubles' logs are trimmed,
// and the rules are checked last, so they are checked against the state the event left.
QStringList SoakGame::deliver(const SoakEvent& e)
{
    EngineRig& rig = *m_rig;
    Engine& engine = rig.engine;
    switch (e.kind) {
    case SoakKind::Letter: {
        const GameState& state = engine.state();
        // This is the secret's letter after the ones typed so far; it may be something other than
        // A..Z, for example past the end of the word.
        const char next = letterAt(state.secret, state.typedCount + 1);
        // If the secret has no letter A..Z there, value 26 falls back to 26 % 26 = 0 and types A.
        const bool secret = e.value >= 26 && next >= 'A' && next <= 'Z';
        engine.keyPressed(secret ? int(next) : kKeyA + e.value % 26);
        break;
    }
    case SoakKind::OtherKey: engine.keyPressed(e.value); break;
    case SoakKind::Backspace: engine.keyPressed(kKeyBackspace); break;
    case SoakKind::Click: click(e); break;
    case SoakKind::Option: changeOption(e); break;
    case SoakKind::Select: {
        // Index 1 selects in the results list and index 0 in the added-words list; m_selected is
        // indexed by the PlayerList value.
        const PlayerList which = e.index ? PlayerList::Results : PlayerList::AddedWords;
        const int count = int(engine.list(which).size());
        // A value of -1, or an empty list, clears the selection; otherwise value is taken modulo
        // the count, so value 2 in a two-entry list selects entry 0.
        m_selected[int(which)] = e.value < 0 || count == 0 ? -1 : e.value % count;
        break;
    }
    case SoakKind::Answer:
        // Answers queue for the platform double's next questions, and only the latest two are
        // kept, so an answer stays pending for at most two more Answer events.
        rig.platform.answers.push_back(e.value != 0);
        if (rig.platform.answers.size() > 2)
            rig.platform.answers.pop_front();
        break;
    case SoakKind::RevealTick:
        // A tick is delivered only while the engine runs that clock, as a stopped timer never
        // fires.
        if (engine.clockRunning(Clock::Reveal))
            engine.revealTick();
        break;
    case SoakKind::GameTick:
        if (engine.clockRunning(Clock::Game))
            engine.gameClockTick();
        break;
    case SoakKind::WordTick:
        if (engine.clockRunning(Clock::Word))
            engine.wordClockTick();
        break;
    }
    // A game's start closes the panels over the grid.
    if (rig.view.gamesStarted != m_gamesStarted) {
        // Remembers the count, so the panels close once per new game rather than after every later
        // event.
        m_gamesStarted = rig.view.gamesStarted;
        for (bool& open : m_open)
            open = false;
    }
    // The doubles keep what they are shown; a long run keeps only the latest.
    if (rig.platform.messages.size() > 64)
        rig.platform.messages.clear();
    if (rig.platform.questions.size() > 64)
        rig.platform.questions.clear();
    if (rig.view.messages.size() > 64)
        rig.view.messages.clear();
    if (rig.view.listChanges.size() > 64)
        rig.view.listChanges.clear();

    // The state's own rules come first; the checks after them compare what the doubles were told
    // with what the engine says.
    QStringList broken = invariantViolations(engine.state(), engine.revealRunning());
    // What the window shows follows the engine.
    if (rig.view.running != engine.gameRunning())
        broken.append(QStringLiteral("the start button says whether a game runs"));
    // Each of the three clocks is compared on its own, and the message names it by its numeric
    // value.
    for (Clock clock : {Clock::Reveal, Clock::Game, Clock::Word})
        if (rig.platform.running(clock) != engine.clockRunning(clock))
            broken.append(QStringLiteral("the window's timer %1 runs as the engine's clock").arg(int(clock)));
    if (rig.view.messageShowing != engine.messageShowing())
        broken.append(QStringLiteral("the message panel shows as the engine says"));
    // An empty list means that every rule held after this event.
    return broken;
}

// A fresh SoakGame per call makes the result depend only on `events`. The returned index is that
// of the event whose delivery first broke a rule, and `broken` is written only when a rule breaks.
int firstFailure(const std::vector<SoakEvent>& events, QStringList* broken)
{
    SoakGame game;
    for (std::size_t i = 0; i < events.size(); ++i) {
        const QStringList rules = game.deliver(events[i]);
        if (!rules.isEmpty()) {
            if (broken)
                *broken = rules;
            return int(i);
        }
    }
    return -1;
}

// Cuts the list after its first failure, then tries removing chunks of halving size. A removal is
// kept whenever the shorter list still fails (on any rule, not necessarily the same one); every
// try replays from the start, hence the time limit.
std::vector<SoakEvent> shrink(std::vector<SoakEvent> events, int seconds)
{
    const int failure = firstFailure(events);
    if (failure < 0)
        return events;
    // Events after the failure can never take part in it.
    events.resize(std::size_t(failure) + 1);
    QElapsedTimer clock;
    clock.start();
    // With 40 events the chunks are 20, 10, 5, 2, 1. A list of one event gives chunk 0 and is
    // returned as it stands.
    for (std::size_t chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
        // `at` stays put after a kept removal, since the events that followed the chunk now sit at
        // the same position.
        for (std::size_t at = 0; at + chunk <= events.size() && clock.elapsed() < seconds * 1000;) {
            std::vector<SoakEvent> shorter = events;
            shorter.erase(shorter.begin() + std::ptrdiff_t(at), shorter.begin() + std::ptrdiff_t(at + chunk));
            const int fails = firstFailure(shorter);
            if (fails >= 0) {
                // The shorter list may fail earlier, and whatever follows its new failure is
                // dropped.
                shorter.resize(std::size_t(fails) + 1);
                events = std::move(shorter);
            } else {
                at += chunk;
            }
        }
        // Once the time is out, the remaining chunk sizes are not started.
        if (clock.elapsed() >= seconds * 1000)
            break;
    }
    // Whether the time ran out or not, the list still fails.
    return events;
}

} // namespace peldo::testing
