// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/mainwindow.h"

#include "grid/background.h"
#include "layout/layout_tables.h"
#include "shell/accessibility.h"
#include "widgets/animated_picture.h"
#include "shell/form_builder.h"
#include "shell/game_fonts.h"
#include "shell/help_text.h"
#include "shell/key_preview.h"
#include "shell/screen_keyboard.h"
#include "shell/news_point.h"
#include "widgets/picture_box.h"
#include "shell/qt_platform.h"
#include "shell/refusal_line.h"
#include "widgets/textured_panel.h"
#include "words/added_words.h"

#include <QAbstractButton>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPlainTextEdit>
#include <QTimer>

// Pictures compiled into the static library need registering by hand.
static void registerPictures()
{
    // Registers the resource set named pictures; it must run before any ":/pictures/..." path is
    // read, so the constructor calls it before loadPictures.
    Q_INIT_RESOURCE(pictures);
}

namespace peldo {
namespace {

// Ties one panel button to the PanelButtons member its click calls; connectHandlers walks the
// table below and calls the member on m_panels.
struct PanelClick {
    ButtonCtl button;
    void (PanelButtons::*handler)();
};

// Each panel's opening button is paired with its OK button, and the two delete buttons are added,
// ten rows in all.
constexpr PanelClick kPanelClicks[] = {
    {ctl::optionsButton, &PanelButtons::optionsClicked},       {ctl::optionsOkButton, &PanelButtons::optionsOkClicked},
    {ctl::scoresButton, &PanelButtons::scoresClicked},         {ctl::resultsOkButton, &PanelButtons::resultsOkClicked},
    {ctl::helpButton, &PanelButtons::helpClicked},             {ctl::helpOkButton, &PanelButtons::helpOkClicked},
    {ctl::dictionaryButton, &PanelButtons::dictionaryClicked}, {ctl::dictionaryOkButton, &PanelButtons::dictionaryOkClicked},
    {ctl::deleteWordButton, &PanelButtons::deleteWordClicked}, {ctl::deleteResultButton, &PanelButtons::deleteResultClicked},
};

// Ties one of the window's timers to the Engine tick its timeout calls.
struct TimerHandler {
    TimerCtl timer;
    void (Engine::*handler)();
};

constexpr TimerHandler kTimerHandlers[] = {
    {ctl::revealTimer, &Engine::revealTick}, {ctl::gameClockTimer, &Engine::gameClockTick}, {ctl::wordClockTimer, &Engine::wordClockTick}};

constexpr char kStartPicture[] = ":/pictures/start.jpg";
constexpr char kTitleAnimation[] = ":/pictures/title.gif";
constexpr char kTexture[] = ":/pictures/texture.bmp";

// One textured panel: whether its texture is stretched by frame or tiled.
struct TextureRow {
    PanelCtl panel;
    bool framed; // drawn to the panel's size from its frame and middle, instead of tiled
};

// The statistics panel is framed to its size; the message panel tiles the texture.
constexpr TextureRow kTextures[] = {{ctl::messagePanel, false}, {ctl::statsPanel, true}};

// The texture's frame, in pixels from each edge.
constexpr int kTextureBorder = 9;

QString versionCaption()
{
    // For example, a release number of 7 gives "Version 1.7".
    return QStringLiteral("Version 1.") + QString::number(PELDO_RELEASE_NUMBER);
}

// Through the game's own decoder, straight into the screen's pixel format: cheaper than Qt's image plugin,
// and the same pixels.
QImage readJpeg(const QString& resource)
{
    QFile file(resource);
    // A resource that cannot be opened gives a null QImage.
    return file.open(QIODevice::ReadOnly) ? decodeJpeg(file.readAll()) : QImage();
}

// Named and not guessed, so Qt goes straight to its own BMP reader: guessing loads every image plugin to ask.
QImage readBmp(const QString& resource)
{
    QImageReader reader(resource, "bmp");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace

// m_ownDesktop is built only when no desktop is passed, and m_desktop then points at it. The
// header declares m_ownDesktop, m_desktop, m_cues and m_controls before m_enginePlatform, which
// reads *m_desktop and m_controls, and m_engine after both.
MainWindow::MainWindow(SoundDevice& sound, Desktop* desktop, QWidget* parent)
    : QWidget(parent), m_ownDesktop(desktop ? nullptr : std::make_unique<QtPlatform>(*this)),
      m_desktop(desktop ? desktop : m_ownDesktop.get()), m_cues(sound), m_engine(m_enginePlatform, m_cues)
{
    registerPictures();
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(QStringLiteral("QUILVANE"));
    setWindowFlag(Qt::FramelessWindowHint);
    setFixedSize(layout::kWindowWidth, layout::kWindowHeight);
    setFont(gameFont(FontRole::Window));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(true);

    installGameAccessibility();
    setAccessibleName(QString::fromLatin1(kGameName));
    // The layout must exist before mapControls can find its controls by name, and m_boardPicture
    // is looked up only after that mapping.
    buildLayout(*this);
    mapControls();
    m_boardPicture = &m_controls.picture(ctl::boardPicture);
    m_boardPicture->setDescriber([this] { return m_engine.boardReading(); });
    m_controls.setText(ctl::versionLabel, versionCaption());
    m_controls.textView(ctl::helpTextView).setPlainText(helpText());
    m_controls.setItems(ctl::addedWordsList, layoutAddedWords());
    loadPictures();
    connectTimers();
    createGameView();
    createPauseCover();
    connectHandlers();
    m_screenKeyboard = std::make_unique<ScreenKeyboard>(m_engine, m_controls.letterKeys(ctl::letterKeys),
                                                        m_controls.button(ctl::screenKeyboard),
                                                        [this] { return !coveringPanelOpen(); });
    m_refusalLine = std::make_unique<RefusalLine>(m_engine, m_controls.shadowed(ctl::refusalLine),
                                                  [this] { return m_engine.options().addWordsDuringGame; });
    createSpeech();
    // Seeded with the start reading, so boardChanged announces only a later change.
    m_announcedReading = m_engine.boardReading();
    // KeyPreview is a QObject child of this window, so it is deleted with the window; the raw
    // pointer is not owned.
    m_keyPreview = new KeyPreview(*this, [this](QKeyEvent& event) { return handleKey(event); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &MainWindow::applicationStateChanged);
    // Enter opens the options at once.
    m_controls.widget(ctl::optionsButton)->setFocus();
}

MainWindow::~MainWindow()
{
    // Detaches the news listener and the view before the members are destroyed in reverse order,
    // which destroys m_news and m_view before m_engine.
    m_engine.removeListener(&m_news);
    m_engine.setView(nullptr);
}

void MainWindow::createGameView()
{
    // The options form comes first: read() sets the engine's options before the view exists, and
    // PanelButtons needs the form.
    m_optionsForm = std::make_unique<OptionsForm>(m_controls, [this](const GameOptions& o) { m_engine.setOptions(o); });
    m_engine.setOptions(m_optionsForm->read());
    m_view = std::make_unique<FormView>(m_controls, m_engine,
                                        [this](const GameOptions& o) { m_optionsForm->show(o); });
    m_engine.setView(m_view.get());
    m_panels = std::make_unique<PanelButtons>(m_controls, m_engine, *m_optionsForm);
}

void MainWindow::loadPictures()
{
    m_boardPicture->setPicture(readJpeg(QString::fromLatin1(kStartPicture)));
    m_controls.animation(ctl::titleAnimation).play(QString::fromLatin1(kTitleAnimation));
    const QString texture = QString::fromLatin1(kTexture);
    for (const TextureRow& row : kTextures) {
        // Plain panels to the game's calls; the layout builds these two textured.
        auto* panel = dynamic_cast<MessagePanel*>(m_controls.widget(row.panel));
        if (panel && row.framed)
            panel->setTextureSource([texture, face = panel->size() - QSize(2, 2)] {
                return framedTexture(readBmp(texture), face, kTextureBorder);
            });
        else if (panel)
            panel->setTextureSource([texture] { return readBmp(texture); });
    }
}

void MainWindow::connectTimers()
{
    for (const TimerHandler& row : kTimerHandlers) {
        QTimer* timer = m_controls.timer(row.timer);
        // Each row's member pointer is captured, so every timer calls its own Engine tick.
        connect(timer, &QTimer::timeout, this, [this, handler = row.handler] { (m_engine.*handler)(); });
        // A clock resumed from a pause ran out the rest of its second: whole seconds follow.
        if (row.timer != ctl::revealTimer)
            connect(timer, &QTimer::timeout, this, [timer, interval = timer->interval()] {
                if (timer->isActive() && timer->interval() != interval)
                    timer->setInterval(interval);
            });
    }
    // The reveal is the one tick a player sees the rhythm of.
    m_controls.timer(ctl::revealTimer)->setTimerType(Qt::PreciseTimer);
}

void MainWindow::connectHandlers()
{
    // Generic, so ButtonCtl and ToggleCtl rows both go through m_controls.button.
    auto onClick = [this](auto button, std::function<void()> handler) {
        connect(&m_controls.button(button), &QAbstractButton::clicked, this, std::move(handler));
    };
    for (const PanelClick& row : kPanelClicks)
        onClick(row.button, [this, handler = row.handler] { (m_panels.get()->*handler)(); });
    onClick(ctl::startButton, [this] { m_engine.startOrStopClicked(); });
    onClick(ctl::messageOkButton, [this] { m_engine.messageOkClicked(); });
    // The game type and the per-word limit grey out what does not apply to them.
    for (ToggleCtl toggle : {ctl::pointsGame, ctl::timedGame, ctl::wordTimeLimitBox})
        onClick(toggle, [this] { m_optionsForm->updateAvailability(); });
    onClick(ctl::quitButton, [this] {
        if (m_onQuit)
            m_onQuit();
    });
    // The title's hint promises the help: a click on it does what "Aide" does.
    m_controls.animation(ctl::titleAnimation).setClickHandler([this] { m_panels->helpClicked(); });
}

void MainWindow::applicationStateChanged(Qt::ApplicationState state)
{
    m_controls.applicationStateChanged(state);
    updateBackgroundPause(state);
    checkFirstActivation(state);
}

void MainWindow::checkFirstActivation(Qt::ApplicationState state)
{
    // Showing and activation can come in either order, so both showEvent and
    // applicationStateChanged call this check; m_activated lets the handler run at most once.
    if (m_activated || !QWidget::isVisible() || state != Qt::ApplicationActive)
        return;
    m_activated = true;
    // Queued with a zero delay, so the handler runs after the current event returns and may open
    // modal boxes.
    QTimer::singleShot(0, this, [this] {
        if (m_onFirstActivation)
            m_onFirstActivation();
    });
}

void MainWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Covers the case where the application was already active before the window became visible.
    checkFirstActivation(QGuiApplication::applicationState());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // The hook runs before the base class handles the close, while the controls still exist.
    if (m_onClose)
        m_onClose();
    QWidget::closeEvent(event);
}

} // namespace peldo
