// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up sequence: settings, window geometry, the seven needed files, the player's two lists.
#include "engine/engine.h"
#include "grid/board.h"
#include "session/player_files.h"
#include "session/session.h"
#include "session/settings.h"
#include "sound/cues.h"
#include "words/app_folder.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

namespace peldo {
namespace {

constexpr int kClientWidth = 1024;
constexpr int kClientHeight = 768;

// A needed file that exists but cannot be opened counts as missing.
bool canOpen(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

} // namespace

Session::Session(Engine& engine, SessionWindow& window, SettingsStore& settings)
    : m_engine(engine), m_window(window), m_settings(settings),
      m_lists{{PlayerList::AddedWords, kAddedWordsFile}, {PlayerList::Results, kResultsFile}}
{
    m_engine.setListKeeper(this);
    // The engine goes before the session (the window's member before its children): nothing to remove later.
    m_engine.addListener(&m_statistics);
}

void Session::startUp()
{
    if (m_stage != Stage::Created)
        return;
    GameState& state = m_engine.state();

    m_window.showMinimized();
    // A hand-edited file may hold a Super Partie for two players: the option rules settle it at once.
    m_engine.loadOptions(settledOptions(readSettings(m_settings, m_engine.playerOptions())));
    m_settingsRead = true;
    m_window.setClientSize(kClientWidth, kClientHeight);
    m_window.setBoardGeometry(kBoardLeft, kBoardTop, kBoardWidth, kBoardHeight);

    const QString folder = findGameFiles().dataFolder;
    QStringList missing;
    if (!readBackground(folder + QStringLiteral("G.frd")))
        missing.append(QStringLiteral("G.frd"));
    for (int length = kMinWordLength; length <= kMaxWordLength; ++length) {
        const QString name = QLatin1Char(dictionaryFileLetter(length)) + QStringLiteral(".frd");
        if (canOpen(folder + name))
            m_engine.loadDictionary(name, length);
        else
            missing.append(name);
        state.wordCounts[std::size_t(length)] = state.dictionaryWords;
    }
    // Without the accent table, solutions read in plain capitals: nothing a game needs is lost.
    m_engine.accents().load(folder + QLatin1String(kAccentFile));
    state.typedCount = 0;
    m_engine.setMessageShowing(false);

    if (!missing.isEmpty()) {
        // Also on the standard error, with the names, for whoever started the game from a terminal or a script.
        qWarning().noquote() << QStringLiteral("quilvane-peldo : %1 dans %2 : %3")
                                    .arg(QLatin1String(kMissingFilesMessage), folder,
                                         missing.join(QStringLiteral(", ")));
        m_engine.platform().message(QLatin1String(kMissingFilesMessage));
        m_stage = Stage::Failed;
        m_startFailed = true;
        // Nothing more: maximising would show the closing window again and keep the program alive.
        m_engine.platform().closeWindow();
        return;
    }

    m_stage = Stage::Running;
    loadPlayerLists();
    m_window.showMaximized();
    openStatistics();
    m_engine.playCue(kCueIntro, false);
}

// Decoded here, with the decoder's limits: a picture that cannot be decoded counts as missing, and the board
// has its picture ready for the first grid.
bool Session::readBackground(const QString& path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || file.size() > kMaxBackgroundBytes || !file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    Background& background = m_engine.state().background;
    background.setData(std::move(bytes));
    if (!background.picture().isNull())
        return true;
    background.clear();
    return false;
}

// Kept where the lists are, by the same rules; a file that cannot be read whole is told at once.
void Session::openStatistics()
{
    const PlayerFolders& folders = m_folders;
    const QString name = QLatin1String(kStatisticsFile);
    const QString problem = m_statistics.open(listToRead(folders, name), folders.save + name);
    if (!problem.isEmpty())
        m_engine.platform().message(problem);
}

} // namespace peldo
