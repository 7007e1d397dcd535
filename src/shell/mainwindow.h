// SPDX-License-Identifier: GPL-3.0-or-later
// MainWindow, the main window. The file keeps the name "mainwindow" that every Qt reader looks for first.
#pragma once

#include "engine/engine.h"
#include "shell/form_controls.h"
#include "shell/form_view.h"
#include "shell/options_form.h"
#include "shell/panels.h"
#include "shell/spoken_news.h"
#include "shell/window_platform.h"
#include "sound/cue_player.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;

namespace peldo {

class PictureBox;
class KeyPreview;
class ScreenKeyboard;
class RefusalLine;
class NewsPoint;
class DialogFocus;

// The game's only window: a borderless black 1024 x 768 surface with the board, the time bars, the
// buttons, the four pop-up panels and the message panel, built from the layout tables. It owns the game
// (`Engine`), calls its actions on clicks and keys and its ticks on its three timers, and shows what the game
// tells through its view (`FormView`).
class MainWindow : public QWidget {
public:
    // `desktop` replaces the desktop's services (tests); by default the window uses its own.
    explicit MainWindow(SoundDevice& sound, Desktop* desktop = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    Engine& engine() { return m_engine; }
    // The desktop's services as the game uses them: the clocks hold still while a box is open.
    Desktop& platform() { return m_enginePlatform; }
    // The option controls, read and shown as one value.
    OptionsForm& optionsForm() { return *m_optionsForm; }
    // The panels' buttons.
    PanelButtons& panels() { return *m_panels; }

    // Hooks of the start-up and shut-down sequence, each run on the window's event loop.
    // The first time the window is shown while the application is active (queued, so it may open boxes).
    void setFirstActivationHandler(std::function<void()> handler) { m_onFirstActivation = std::move(handler); }
    // F11: between full screen and a framed window.
    void setFullScreenToggle(std::function<void()> handler) { m_onToggleFullScreen = std::move(handler); }
    // "Quitter" was clicked.
    void setQuitHandler(std::function<void()> handler) { m_onQuit = std::move(handler); }
    // The window is closing, whatever closed it (including the full-screen view around it).
    void setCloseHandler(std::function<void()> handler) { m_onClose = std::move(handler); }
    // F4 shows or hides the statistics; Ctrl+C copies the result they show (each says whether it acted).
    void setStatisticsKeys(std::function<bool()> toggle, std::function<bool()> copy)
    {
        m_onStatistics = std::move(toggle);
        m_onCopyResult = std::move(copy);
    }

    // Whether a screen reader listens, asked whenever the game has news for it; by default, whether any
    // assistive technology listens to the application. Tests answer it themselves.
    void setScreenReaderCheck(std::function<bool()> listening) { m_listening = std::move(listening); }
    // How the game says the time with no screen reader running ("Annoncer le temps"): by default through the
    // desktop's speech service (spd-say). Tests listen themselves.
    void setOwnVoice(std::function<void(const QString&)> voice) { m_voice = std::move(voice); }

    // The window is shown at `scale` on a screen of `devicePixelRatio`: the board is painted to match.
    void showBoardAtScale(double scale, double devicePixelRatio);

    QObject* control(Ctl c) const { return m_controls.object(c); }
    // The window's controls, typed by kind.
    FormControls& controls() { return m_controls; }

    // The reveal timer pauses while another application is active; the first activation runs the start-up.
    void applicationStateChanged(Qt::ApplicationState state);


protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // The keyboard's shortcuts: the key, its modifiers and what it does (the action says whether it acted;
    // a key whose action did nothing goes on to the focused control and the game).
    struct ShortcutInfo {
        int key;
        Qt::KeyboardModifiers modifiers;
        bool (MainWindow::*action)();
    };
    static const std::vector<ShortcutInfo>& shortcuts();

private:
    // mainwindow_keys.cpp
    bool handleKey(QKeyEvent& event);
    bool clickButton(ButtonCtl button);
    bool toggleHelp();
    bool startGame();
    bool startDaily();
    bool toggleStatistics();
    bool copyResult();
    bool askToQuit();
    bool toggleFullScreen();
    bool closeTopPanel();
    bool coveringPanelOpen() const;
    bool moveInRadioGroup(int key);
    bool pressFocusedButton();
    // mainwindow_speech.cpp: the game's news for a screen reader, and the panels as dialogs
    void createSpeech();
    bool listening() const;
    void newsArrived();
    void sayNews();
    void windowBack();
    bool windowActive() const;
    void panelOpening(QWidget* panel);
    bool returnFocusFromPanels(QWidget* where);
    QString boardAloud() const;
    bool readBoardAloud();
    bool sayTimeLeft();
    void speakInOwnVoice(const QString& text);

    void loadPictures();
    void connectHandlers();
    void connectTimers();
    void mapControls();
    void createGameView();
    void refreshBoard();
    void boardChanged();
    // mainwindow_pause.cpp
    void createPauseCover();
    void updateBackgroundPause(Qt::ApplicationState state);
    void checkFirstActivation(Qt::ApplicationState state);

    std::unique_ptr<Desktop> m_ownDesktop;
    Desktop* m_desktop;
    CuePlayer m_cues;
    FormControls m_controls; // found once the layout is built
    WindowPlatform m_enginePlatform{*m_desktop, m_controls};
    Engine m_engine;
    std::unique_ptr<OptionsForm> m_optionsForm;
    std::unique_ptr<FormView> m_view;
    std::unique_ptr<PanelButtons> m_panels;
    PictureBox* m_boardPicture = nullptr;
    QString m_announcedReading; // the board's reading when screen readers were last told
    KeyPreview* m_keyPreview = nullptr;
    std::unique_ptr<ScreenKeyboard> m_screenKeyboard; // hears the engine, so it goes before it
    std::unique_ptr<RefusalLine> m_refusalLine; // hears the engine, so it goes before it
    SpokenNews m_news;
    std::unique_ptr<NewsPoint> m_newsPoint;
    DialogFocus* m_dialogs = nullptr;
    bool m_newsDue = false;
    std::function<bool()> m_listening;
    std::function<void(const QString&)> m_voice;
    // The control the player moved the focus to with the keyboard: during a game, Space and Return press
    // only that one.
    QPointer<QWidget> m_playerFocus;
    bool m_activated = false;
    QWidget* m_pauseCover = nullptr;
    std::function<void()> m_onFirstActivation;
    std::function<void()> m_onQuit;
    std::function<void()> m_onToggleFullScreen;
    std::function<void()> m_onClose;
    std::function<bool()> m_onStatistics;
    std::function<bool()> m_onCopyResult;
};

} // namespace peldo
