// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak_events.h"

#include "engine/game_state.h"
#include "grid/text.h"

#include <QElapsedTimer>

#include <optional>
#include <random>

namespace peldo::testing {
namespace {

struct Click {
    const char* name;
    void (Engine::*handler)();
    std::optional<PanelCtl> panel; // the panel the button lies in; none for the main window
};

// The buttons as the window wires them ("Quitter" closes the window and is not part of a game).
const Click kClicks[] = {
    {"Commencer/Stopper", &Engine::startOrStopClicked, std::nullopt}, {"Options de jeu", &Engine::gameOptionsClicked, std::nullopt},
    {"Voir Scores", &Engine::showScoresClicked, std::nullopt},      {"Aide", &Engine::helpClicked, std::nullopt},
    {"Dictionnaire", &Engine::dictionaryClicked, std::nullopt},     {"Ok options", &Engine::optionsOkClicked, ctl::optionsPanel},
    {"Ok aide", &Engine::helpOkClicked, ctl::helpPanel},        {"Ok scores", &Engine::scoresOkClicked, ctl::resultsPanel},
    {"Sup. ligne", &Engine::deleteResultClicked, ctl::resultsPanel},     {"Ok dictionnaire", &Engine::dictionaryOkClicked, ctl::dictionaryPanel},
    {"Supprimer mot", &Engine::deleteAddedWordClicked, ctl::dictionaryPanel},   {"Ok message", &Engine::messageOkClicked, ctl::messagePanel},
    // The word of the day, on one of the table's words (the window takes it from its calendar).
    {"Mot du jour", nullptr, std::nullopt},
};
constexpr int kClickCount = int(std::size(kClicks));

// The choices of the options panel: radio buttons and check boxes (value ignored), then spin fields (value
// typed).
const ToggleCtl kToggles[] = {ctl::onePlayer,  ctl::playersTakingTurns,  ctl::playersSharingGrid,  ctl::length5,
                              ctl::length6,  ctl::length7, ctl::length8, ctl::length9,
                              ctl::length10, ctl::pointsGame,  ctl::timedGame,  ctl::secondLetterBox,
                              ctl::wordTimeLimitBox,     ctl::soundBox,     ctl::slowReveal,  ctl::fastReveal,
                              ctl::addWordsBox};
const SpinCtl kSpins[] = {ctl::wordsField, ctl::pointsField, ctl::secondsField, ctl::minutesField};
constexpr int kToggleCount = int(std::size(kToggles));
constexpr int kOptionCount = kToggleCount + int(std::size(kSpins));

Ctl optionAt(int index) { return index < kToggleCount ? kToggles[index].id() : kSpins[index - kToggleCount].id(); }

bool isCheckBox(Ctl c)
{
    return c == Ctl::wordTimeLimitBox || c == Ctl::addWordsBox || c == Ctl::secondLetterBox || c == Ctl::soundBox;
}

// Small targets and limits, so that games are won, lost and timed out often.
int spinValue(SpinCtl c, int draw)
{
    switch (c.id()) {
    case Ctl::wordsField: return 1 + draw % 3;        // words to find
    case Ctl::pointsField: return 50 * (1 + draw % 4); // points to reach
    case Ctl::secondsField: return 1 + draw % 20;       // seconds per word
    default: return 1 + draw % 2;                    // minutes
    }
}

const QStringList kWords[] = {
    {"ARBRE", "TERRE", "TARTE", "BALLE"},
    {"BATEAU", "CHEVAL", "DANSER", "ETOILE"},
    {"CHATEAU", "BALEINE", "CAROTTE"},
    {"ELEPHANT", "ABRICOTS"},
    {"CHOCOLATS", "AVENTURES"},
    {"DICTIONNAIRE", "ORDINATEUR"},
};

} // namespace

QString describe(const SoakEvent& e)
{
    switch (e.kind) {
    case SoakKind::Letter:
        return e.value >= 26 ? QStringLiteral("letter of the secret") : QStringLiteral("letter %1").arg(QChar(u'A' + e.value));
    case SoakKind::OtherKey: return QStringLiteral("key %1").arg(e.value);
    case SoakKind::Backspace: return QStringLiteral("Backspace");
    case SoakKind::Click: return QStringLiteral("click \"%1\"").arg(QLatin1String(kClicks[e.index].name));
    case SoakKind::Option:
        return QStringLiteral("option %1 %2").arg(QLatin1String(controlName(optionAt(e.index)))).arg(e.value);
    case SoakKind::Select: return QStringLiteral("select %1 in list %2").arg(e.value).arg(e.index);
    case SoakKind::Answer: return e.value ? QStringLiteral("answer Oui") : QStringLiteral("answer Non");
    case SoakKind::RevealTick: return QStringLiteral("reveal tick");
    case SoakKind::GameTick: return QStringLiteral("game clock tick");
    case SoakKind::WordTick: return QStringLiteral("word clock tick");
    }
    return {};
}

std::vector<SoakEvent> soakEvents(std::uint32_t seed, int count)
{
    std::mt19937 random(seed);
    // Weights: reveal ticks and letters most, as in a real game; everything else often enough to mix.
    std::discrete_distribution<int> kind({30, 2, 5, 8, 4, 2, 2, 30, 5, 5});
    std::vector<SoakEvent> events;
    events.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i) {
        const auto k = SoakKind(kind(random));
        const int draw = int(random() % 1000);
        SoakEvent e{k, 0, draw};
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
        events.push_back(e);
    }
    return events;
}

SoakGame::SoakGame() : m_rig(std::make_unique<EngineRig>())
{
    for (int length = kMinWordLength; length <= kMaxWordLength; ++length)
        m_rig->setWords(length, kWords[length - kMinWordLength]);
    m_rig->controls.setVisible(ctl::messagePanel, false); // as start-up leaves it
}

QStringList SoakGame::deliver(const SoakEvent& e)
{
    EngineRig& rig = *m_rig;
    Engine& engine = rig.engine;
    FakeControls& c = rig.controls;
    switch (e.kind) {
    case SoakKind::Letter: {
        const GameState& state = engine.state();
        const char next = letterAt(state.secret, state.typedCount + 1);
        const bool secret = e.value >= 26 && next >= 'A' && next <= 'Z';
        engine.keyPressed(secret ? int(next) : kKeyA + e.value % 26);
        break;
    }
    case SoakKind::OtherKey: engine.keyPressed(e.value); break;
    case SoakKind::Backspace: engine.keyPressed(kKeyBackspace); break;
    case SoakKind::Click: {
        const Click& click = kClicks[e.index];
        // A button of a hidden panel cannot be pressed; the options button is disabled during a game.
        if (click.panel && !c.isVisible(*click.panel))
            break;
        if (click.handler == &Engine::gameOptionsClicked && !c.isEnabled(ctl::optionsButton))
            break;
        if (!click.handler) {
            const QStringList& words = kWords[(e.value / 16) % std::size(kWords)];
            if (c.isEnabled(ctl::dailyButton))
                engine.startDaily(DailyGrid{1 + e.value, words[(e.value / 128) % words.size()].toLatin1()});
            break;
        }
        // A player seldom stops a game: most games run until they are won, lost or out of time.
        if (click.handler == &Engine::startOrStopClicked && engine.gameRunning() && e.value % 20 != 0)
            break;
        (engine.*click.handler)();
        break;
    }
    case SoakKind::Option: {
        if (!c.isVisible(ctl::optionsPanel))
            break;
        if (e.index >= kToggleCount) {
            const SpinCtl field = kSpins[e.index - kToggleCount];
            if (c.isEnabled(field))
                c.setValue(field, spinValue(field, e.value));
            break;
        }
        const ToggleCtl option = kToggles[e.index];
        if (!c.isEnabled(option))
            break;
        c.setChecked(option, isCheckBox(option) ? !c.isChecked(option) : true);
        if (option == ctl::pointsGame || option == ctl::timedGame || option == ctl::wordTimeLimitBox)
            engine.updateOptionAvailability();
        break;
    }
    case SoakKind::Select: {
        const ListCtl list = e.index ? ctl::resultsList : ctl::addedWordsList;
        const int count = int(c.items(list).size());
        c.select(list, e.value < 0 || count == 0 ? -1 : e.value % count);
        break;
    }
    case SoakKind::Answer:
        rig.platform.answers.push_back(e.value != 0);
        if (rig.platform.answers.size() > 2)
            rig.platform.answers.pop_front();
        break;
    case SoakKind::RevealTick:
        if (c.isEnabled(ctl::revealTimer))
            engine.revealTick();
        break;
    case SoakKind::GameTick:
        if (c.isEnabled(ctl::gameClockTimer))
            engine.gameClockTick();
        break;
    case SoakKind::WordTick:
        if (c.isEnabled(ctl::wordClockTimer))
            engine.wordClockTick();
        break;
    }
    // The doubles keep what they are shown; a long run keeps only the latest.
    if (rig.platform.messages.size() > 64)
        rig.platform.messages.clear();
    if (rig.platform.questions.size() > 64)
        rig.platform.questions.clear();
    return invariantViolations(engine.state(), c.isEnabled(ctl::revealTimer));
}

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

std::vector<SoakEvent> shrink(std::vector<SoakEvent> events, int seconds)
{
    const int failure = firstFailure(events);
    if (failure < 0)
        return events;
    events.resize(std::size_t(failure) + 1);
    QElapsedTimer clock;
    clock.start();
    for (std::size_t chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t at = 0; at + chunk <= events.size() && clock.elapsed() < seconds * 1000;) {
            std::vector<SoakEvent> shorter = events;
            shorter.erase(shorter.begin() + std::ptrdiff_t(at), shorter.begin() + std::ptrdiff_t(at + chunk));
            const int fails = firstFailure(shorter);
            if (fails >= 0) {
                shorter.resize(std::size_t(fails) + 1);
                events = std::move(shorter);
            } else {
                at += chunk;
            }
        }
        if (clock.elapsed() >= seconds * 1000)
            break;
    }
    return events;
}

} // namespace peldo::testing
