// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the window: roles and names of the controls, the board's reading, and the
// updates sent when the grid changes.
#include "form_rig.h"
#include "support/qstring_printer.h"
#include "support/plain_jpeg.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace peldo::testing {
namespace {

// Checks what Qt's accessibility layer reports for the game window. A parameterized suite looks up
// each named control, or the window itself, and compares its role and its Name text with an
// Exposed row. A fixture plays part of a one-player game and reads the board's Description after
// the start, after a typed word and after its reveal. An update recorder captures accessibility
// events so a test can count the NameChanged and DescriptionChanged updates sent at a start, at a
// finished row and at a stop. A last case reads the fields' Value text and the help's text
// interface.
struct Exposed {
    const char* control;
    QAccessible::Role role;
    const char* name; // UTF-8
};

// Each case gets one Exposed row; the lambda given to INSTANTIATE_TEST_SUITE_P names it after that
// row's control, so every control string must be unique and usable in a test name.
class ExposedControls : public ::testing::TestWithParam<Exposed> {};

TEST_P(ExposedControls, CarryTheirRoleAndTheirOwnName)
{
    FormRig rig;
    const Exposed& e = GetParam();
    // "mainWindow" is not looked up by name: the form itself is the object whose interface is
    // queried, and any other control goes through widgetNamed.
    QObject* object = QLatin1String(e.control) == QLatin1String("mainWindow") ? static_cast<QObject*>(&rig.form)
                                                                        : widgetNamed(rig.form, e.control);
    // A name that matches no widget stops the case here, so the interface query never runs on a
    // null object.
    ASSERT_TRUE(object);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), e.role);
    // Names are stored as UTF-8 so accented ones such as "Mots ajoutés au dictionnaire" compare
    // correctly, and the comparison is exact, trailing space of "Le dictionnaire " included.
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(e.name));
}

INSTANTIATE_TEST_SUITE_P(
    Window, ExposedControls,
    ::testing::Values(Exposed{"mainWindow", QAccessible::Window, "QUILVANE PELDO"},
                      Exposed{"boardPicture", QAccessible::Graphic, "Grille"},
                      Exposed{"turnLabel", QAccessible::StaticText, "Cliquez sur commencer"},
                      Exposed{"versionLabel", QAccessible::StaticText, "Version 1.0"},
                      Exposed{"messageTitle", QAccessible::StaticText, "Fin de la partie"},
                      Exposed{"messageText", QAccessible::StaticText, "Cliquez sur commencer"},
                      // The secret word's label is never shown: a screen reader must not tell it either.
                      Exposed{"score1Field", QAccessible::EditableText, "Score joueur 1"},
                      Exposed{"score2Field", QAccessible::EditableText, "Score joueur 2"},
                      Exposed{"player1Name", QAccessible::EditableText, "Nom du joueur 1"},
                      Exposed{"player2Name", QAccessible::EditableText, "Nom du joueur 2"},
                      Exposed{"pointsField", QAccessible::SpinBox, "Points"},
                      Exposed{"wordsField", QAccessible::SpinBox, "Mots"},
                      Exposed{"minutesField", QAccessible::SpinBox, "Minutes"},
                      Exposed{"secondsField", QAccessible::SpinBox, "Secondes"},
                      Exposed{"nameField1", QAccessible::EditableText, "Nom du 1er joueur"},
                      Exposed{"nameField2", QAccessible::EditableText, "Nom du 2nd joueur"},
                      Exposed{"lightLetters", QAccessible::CheckBox, "Lettres claires"},
                      Exposed{"dictionarySizeLabel", QAccessible::StaticText, "Le dictionnaire "},
                      Exposed{"resultsList", QAccessible::List, "Meilleurs scores"},
                      Exposed{"addedWordsList", QAccessible::List, "Mots ajoutés au dictionnaire"},
                      Exposed{"helpTextView", QAccessible::EditableText, "Aide"},
                      // The panels the player opens read as dialogs, the message panel as an alert.
                      Exposed{"optionsPanel", QAccessible::Dialog, "Options de jeu"},
                      Exposed{"helpPanel", QAccessible::Dialog, "Aide"},
                      Exposed{"resultsPanel", QAccessible::Dialog, "Meilleurs scores"},
                      Exposed{"dictionaryPanel", QAccessible::Dialog, "Dictionnaire"},
                      Exposed{"messagePanel", QAccessible::AlertMessage, "Message"},
                      // The statistics present themselves: Qt's own frame, with their figures as its description.
                      Exposed{"statsPanel", QAccessible::Border, "Statistiques"}),
    [](const auto& info) { return std::string(info.param.control); });

// Accessibility updates sent while a test runs, as (event, object) pairs. Qt sends updates only while an
// assistive technology listens, which the offscreen platform never has: these cases run on a real
// accessibility bus (CTest's accessibility_updates) and are skipped elsewhere.
class UpdateRecorder {
public:
    // The constructor puts record in as the process-wide handler and keeps the one it replaces;
    // the destructor restores it. Copying is deleted so that the previous handler is put back
    // exactly once.
    UpdateRecorder() { m_previous = QAccessible::installUpdateHandler(&UpdateRecorder::record); }
    ~UpdateRecorder() { QAccessible::installUpdateHandler(m_previous); }
    UpdateRecorder(const UpdateRecorder&) = delete;
    UpdateRecorder& operator=(const UpdateRecorder&) = delete;

    // Waits a little for the desktop's accessibility bridge to come up.
    static bool listening()
    {
        // The offscreen platform never gets an active bridge, so it returns at once rather than
        // waiting five seconds for nothing.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            return false;
        QElapsedTimer waited;
        waited.start();
        // Polls for at most 5000 ms, giving the event loop up to 50 ms at a time so the bridge can
        // connect; the result is whether accessibility became active, not whether time ran out.
        while (!QAccessible::isActive() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return QAccessible::isActive();
    }
    static int count(QAccessible::Event type, QObject* object)
    {
        int n = 0;
        // An event counts only when both its type and its object match; the bool adds 0 or 1.
        for (const auto& [t, o] : events())
            n += t == type && o == object;
        return n;
    }
    // The storage is static and shared by every recorder and test, and the constructor does not
    // empty it, so each test clears it before each step it measures.
    static void clear() { events().clear(); }

private:
    static std::vector<std::pair<QAccessible::Event, QObject*>>& events()
    {
        static std::vector<std::pair<QAccessible::Event, QObject*>> all;
        return all;
    }
    // Only the event's type and object pointer are kept; the pointer is later compared, never
    // dereferenced.
    static void record(QAccessibleEvent* event) { events().emplace_back(event->type(), event->object()); }

    QAccessible::UpdateHandler m_previous;
};

// A one-player game of 6-letter words whose secret is TARTES.
class BoardForScreenReaders : public ::testing::Test {
protected:
    // Gives the engine a plain grey background and a 6-letter table holding exactly TARTES then
    // TRAITE, with the draw list set to the single value 0; the readings checked below show TARTES
    // as the secret.
    void SetUp() override
    {
        GameState& e = rig.form.engine().state();
        e.background.setData(plainBoardJpeg(QColor(90, 90, 90)));
        WordTable& table = e.wordTables[6];
        table.clear();
        table.append("TARTES");
        table.append("TRAITE");
        // The count is taken from the table after both appends, so it agrees with the two stored
        // words.
        e.wordCounts[6] = table.stored();
        rig.platform.draws = {0};
        board = widgetNamed(rig.form, "boardPicture");
        turn = widgetNamed(rig.form, "turnLabel");
    }
    // The board's Name stays "Grille"; the Description is where the grid's current state is read.
    QString reading() const
    {
        return QAccessible::queryAccessibleInterface(board)->text(QAccessible::Description);
    }
    // Feeds the letters one by one to the engine, as key presses, up to the terminating NUL.
    void type(const char* letters)
    {
        for (const char* c = letters; *c; ++c)
            rig.form.engine().keyPressed(*c);
    }
    // Drives the reveal by hand instead of waiting on a real timer: it ticks while the reveal
    // timer is still enabled, and the cap of 20 keeps a reveal that never disables it from looping
    // forever.
    void reveal()
    {
        for (int i = 0; i < 20 && rig.form.controls().isEnabled(ctl::revealTimer); ++i)
            rig.form.engine().revealTick();
    }

    FormRig rig;
    QWidget* board = nullptr;
    QWidget* turn = nullptr;
};

TEST_F(BoardForScreenReaders, TheDescriptionReadsTheRowJustRevealed)
{
    rig.click("startButton");
    // Right after the start only the first letter of row 1 is known, and nothing has been typed.
    EXPECT_EQ(reading(), QStringLiteral("À JOUEUR 1 de jouer. Mot de 6 lettres. Ligne 1, lettres connues : T, vide, "
                                        "vide, vide, vide, vide. Aucune lettre tapée."));
    type("TRAITE");
    reveal();
    EXPECT_EQ(reading(), QStringLiteral("À JOUEUR 1 de jouer. Mot de 6 lettres. Ligne 1 : TRAITE : T bien placé, "
                                        "R mal placé, A mal placé, I absent, T mal placé, E mal placé. Lettres "
                                        "absentes : I. Ligne 2, lettres connues : T, vide, vide, vide, vide, vide. "
                                        "Aucune lettre tapée."));
}

TEST_F(BoardForScreenReaders, AnUpdateIsSentWhenARowFinishesAndWhenTheTurnPasses)
{
    // Checked before any recorder is installed, so a skipped case leaves the handler untouched.
    if (!UpdateRecorder::listening())
        GTEST_SKIP() << "no accessibility bus: CTest's accessibility_updates runs this case on one";
    UpdateRecorder updates;
    // Drops events left by earlier tests or by building the fixture, since the storage is shared.
    UpdateRecorder::clear();
    rig.click("startButton");
    // The turn line may be renamed more than once while a game starts, hence at least one; the
    // board must be announced exactly once.
    EXPECT_GE(UpdateRecorder::count(QAccessible::NameChanged, turn), 1) << "the turn line";
    EXPECT_EQ(UpdateRecorder::count(QAccessible::DescriptionChanged, board), 1) << "the new grid";
    UpdateRecorder::clear();
    // Five letters leave the row unfinished, so no description update may go out yet.
    type("TRAIT");
    EXPECT_EQ(UpdateRecorder::count(QAccessible::DescriptionChanged, board), 0) << "typing is not announced";
    type("E");
    reveal();
    // One update for the whole reveal, not one per tick.
    EXPECT_EQ(UpdateRecorder::count(QAccessible::DescriptionChanged, board), 1) << "the row finished";
    UpdateRecorder::clear();
    // The second click on the same button stops the game, and the board then reads that no grid is
    // in play.
    rig.click("startButton"); // "Stopper"
    EXPECT_EQ(UpdateRecorder::count(QAccessible::DescriptionChanged, board), 1) << "the game stopped";
    EXPECT_EQ(reading(), QStringLiteral("Aucune grille en jeu."));
}

TEST(WindowForScreenReaders, TheLabelsAndFieldsReadTheirText)
{
    FormRig rig;
    // Line edits report their content through the Value text, while the message label below
    // carries its text as its Name.
    auto valueOf = [&rig](const char* name) {
        return QAccessible::queryAccessibleInterface(widgetNamed(rig.form, name))
            ->text(QAccessible::Value);
    };
    rig.form.controls().setText(ctl::score1Field, QStringLiteral("150"));
    rig.form.controls().setText(ctl::player2Name, QStringLiteral("ALICE"));
    EXPECT_EQ(valueOf("score1Field"), QStringLiteral("150"));
    EXPECT_EQ(valueOf("player2Name"), QStringLiteral("ALICE"));
    rig.form.controls().setText(ctl::messageText, QStringLiteral("JOUEUR 1 a gagné"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(widgetNamed(rig.form, "messageText"))->text(QAccessible::Name),
              QStringLiteral("JOUEUR 1 a gagné"));
    QAccessibleTextInterface* help =
        QAccessible::queryAccessibleInterface(widgetNamed(rig.form, "helpTextView"))->textInterface();
    ASSERT_TRUE(help);
    // The whole help is read through the text interface, from 0 to its character count, and only
    // its opening is checked.
    EXPECT_TRUE(help->text(0, help->characterCount()).startsWith(QStringLiteral("QUILVANE PELDO est un jeu de lettres")));
}

} // namespace
} // namespace peldo::testing
