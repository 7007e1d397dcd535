// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/list_keeper.h"
#include "session/kept_list.h"
#include "session/player_files.h"
#include "session/statistics.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace peldo {

class Engine;
class SettingsStore;

// What start-up asks of the main window itself.
class SessionWindow {
public:
    virtual ~SessionWindow() = default;
    virtual void showMinimized() = 0;
    virtual void showMaximized() = 0;
    virtual void setClientSize(int width, int height) = 0;
    virtual void setBoardGeometry(int left, int top, int width, int height) = 0;
};

inline constexpr char kMissingFilesMessage[] = "Il manque certains fichiers du programme";
inline constexpr char kQuitQuestion[] = "Êtes-vous sûr de vouloir quitter le jeu ?"; // UTF-8
// Far above any real background picture; a larger "G.frd" counts as missing rather than filling memory.
inline constexpr qint64 kMaxBackgroundBytes = 64 * 1024 * 1024;

// The run from the first activation of the window to its close: settings, the needed files,
// the player's two lists and where they live. The lists are kept as data here and shown by the window's list
// boxes; each is saved as soon as it changes (merged with what other windows of the game saved), and again at
// the close. A list that cannot be saved is told at once, once for each cause.
class Session : private ListKeeper {
public:
    enum class Stage {
        Created, // the window exists, start-up has not run
        Running, // every needed file was loaded
        Failed,  // a needed file was missing: the window is closing
        Closed,
    };

    Session(Engine& engine, SessionWindow& window, SettingsStore& settings);

    void startUp();  // the start-up sequence, at the window's first activation only
    void quitClicked(); // "Quitter"
    void closeDown();     // every close of the window, once

    Stage stage() const { return m_stage; }
    // Whether start-up has read the settings: only then does the close write them.
    bool settingsRead() const { return m_settingsRead; }
    // Whether start-up found a needed file missing: the program then ends with a failure status.
    bool startFailed() const { return m_startFailed; }
    // Where "ajouts.frd" and "scores.frd" are read and written; known once start-up has run.
    QString playerFolder() const { return m_playerFolder; }
    // The player's statistics, kept beside the lists; they listen to the game from the start.
    Statistics& statistics() { return m_statistics; }

private:
    // One of the player's lists and the file it is kept in.
    struct ListFile {
        PlayerList which;
        const char* fileName;
        KeptList kept{};
        QString told{}; // the cause of the save failure last told, until a save succeeds
    };

    void listChanged(PlayerList which) override;
    void refresh(PlayerList which) override;
    ListFile& listFile(PlayerList which) { return m_lists[std::size_t(which)]; }
    QString listPath(const ListFile& list) const;
    void show(ListFile& list);
    SaveResult saveList(ListFile& list, bool showChanges);
    bool readBackground(const QString& path);
    void loadPlayerLists();
    void openStatistics();
    void savePlayerLists(QStringList& problems);
    bool isNormalRun();
    // Shown in one message box as soon as the routine running now has returned to the event loop: never inside
    // a routine of the game, whose clocks would run on under the box.
    void tell(const QString& text);
    void showMessages();

    Engine& m_engine;
    SessionWindow& m_window;
    SettingsStore& m_settings;
    Stage m_stage = Stage::Created;
    bool m_settingsRead = false;
    bool m_startFailed = false;
    QString m_playerFolder;
    PlayerFolders m_folders;
    ListFile m_lists[2]; // by PlayerList
    Statistics m_statistics;
    QStringList m_messages; // waiting to be shown
    QObject m_messageTimer;  // what the wait for the event loop hangs on: gone with the session
};

} // namespace peldo
