// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/engine.h"

#include <algorithm>

namespace peldo {

Engine::Engine(Controls& controls, Platform& platform, CuePlayer& cues)
    : m_controls(controls), m_platform(platform), m_cues(cues)
{
}

void Engine::setRunning(bool running)
{
    m_running = running;
    m_controls.setText(ctl::startButton, QString::fromUtf8(running ? kStopCaption : kStartCaption));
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

GameOptions Engine::options() const
{
    const GameOptions o = readOptions(m_controls);
    return m_daily.number > 0 ? dailyOptions(o, int(m_daily.secret.size())) : o;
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

void Engine::removeSelectedLine(ListCtl list)
{
    const int selected = m_controls.selectedIndex(list);
    if (selected < 0)
        return;
    m_controls.removeItem(list, selected);
    listChanged(list);
}

void Engine::listChanged(ListCtl list)
{
    if (m_listKeeper)
        m_listKeeper->listChanged(list);
}

void Engine::playCue(int cue, bool wait)
{
    // The switch is read at every call: a change applies from the next cue on.
    m_cues.play(cue, options().sound, wait);
}

} // namespace peldo
