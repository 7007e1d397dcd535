// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/engine.h"

#include "words/added_words.h"

#include <algorithm>

namespace peldo {
namespace {

// Shows nothing: the engine's view until the window sets its own.
GameView& noView()
{
    static GameView none;
    return none;
}

} // namespace

Engine::Engine(Platform& platform, CuePlayer& cues)
    : m_platform(platform), m_cues(cues), m_view(&noView()),
      m_lists{OrderedList(PlayerList::AddedWords, layoutAddedWords()), OrderedList(PlayerList::Results)}
{
}

void Engine::setView(GameView* view) { m_view = view ? view : &noView(); }

void Engine::setOptions(const GameOptions& options) { m_options = options; }

void Engine::loadOptions(const GameOptions& options)
{
    m_options = options;
    m_view->optionsChanged(m_options);
}

GameOptions Engine::options() const
{
    return m_daily.number > 0 ? dailyOptions(m_options, int(m_daily.secret.size())) : m_options;
}

void Engine::setRunning(bool running)
{
    m_running = running;
    m_view->runningChanged(running);
    // With no game there is no turn: the line invites the player to start one.
    if (!running && m_turnText != QLatin1String(kFirstTurnText)) {
        m_turnText = QString::fromUtf8(kFirstTurnText);
        m_view->turnChanged(0, m_turnText);
    }
}

GamePhase Engine::phase() const
{
    if (!m_running)
        return GamePhase::NoGame;
    if (m_timedGameLost)
        return GamePhase::TimeUp;
    if (m_state.length < kMinWordLength || m_state.length > kMaxWordLength)
        return GamePhase::HeldBack;
    return revealRunning() ? GamePhase::Revealing : GamePhase::Typing;
}

void Engine::setClock(Clock clock, bool run)
{
    m_clocks[std::size_t(clock)] = run;
    m_platform.runClock(clock, run);
}

void Engine::stopClocks()
{
    for (Clock clock : {Clock::Reveal, Clock::Game, Clock::Word})
        setClock(clock, false);
}

void Engine::addListener(GameListener* listener)
{
    if (listener && std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void Engine::removeListener(GameListener* listener)
{
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
}

void Engine::tell(const GameEvent& event)
{
    m_letters.gameEvent(event);
    // A copy: a listener may remove itself while it hears the event.
    const std::vector<GameListener*> listeners = m_listeners;
    GameEvent told = event;
    told.daily = m_daily.number;
    for (GameListener* listener : listeners)
        listener->gameEvent(told);
}

void Engine::tell(GameEventKind kind)
{
    GameEvent event{kind};
    tell(event);
}

void Engine::tellScores()
{
    GameEvent event{GameEventKind::ScoresChanged};
    event.score1 = m_state.score1;
    event.score2 = m_state.score2;
    tell(event);
}

void Engine::playCue(int cue, bool wait)
{
    // The switch is read at every call: a change applies from the next cue on.
    m_cues.play(cue, options().sound, wait);
}

} // namespace peldo
