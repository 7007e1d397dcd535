// SPDX-License-Identifier: GPL-3.0-or-later
// Faults found with hostile files and long random runs: each with the smallest input that showed it.
#include "doubles/session_rig.h"
#include "match_rig.h"

#include <QFileInfo>

namespace peldo::testing {
namespace {

// Records which lists the engine says have changed.
struct RecordingKeeper : ListKeeper {
    void listChanged(Ctl list) override { changed.push_back(list); }
    std::vector<Ctl> changed;
};

// One letter typed when the clock of a Super Partie runs out: the letters leave the entry row before the
// solution goes there, so a Backspace afterwards has nothing to erase and leaves the solution whole.
TEST(HostileMends, lostSuperPartieClearsTheLettersTyped)
{
    MatchRig rig;
    rig.chooseTimed(2, 1);
    rig.start(QStringLiteral("BATEAU"));
    rig.type(QStringLiteral("B"));
    ASSERT_EQ(rig.etat().nbtapees, 1);
    rig.tickGameClock(60);
    ASSERT_TRUE(rig.etat().solution);
    EXPECT_EQ(rig.etat().nbtapees, 0);
    EXPECT_TRUE(rig.etat().saisie.isEmpty());
    rig.runReveal();
    const QImage solution = rig.engine.board().image();
    rig.type(QStringLiteral("\b"));
    EXPECT_EQ(rig.engine.board().image(), solution);
    EXPECT_TRUE(invariantViolations(rig.etat(), rig.running(Ctl::Timer1)).isEmpty());
}

// A reveal tick that comes after its row has ended (a queued tick of a stopped timer) changes nothing:
// the turn does not pass a second time and nothing is painted.
TEST(HostileMends, strayRevealTickAfterTheRowEndedDoesNothing)
{
    MatchRig rig;
    rig.choosePlayers(Ctl::RadioButton3);
    rig.start(QStringLiteral("BATEAU"), 1);
    rig.propose(QStringLiteral("BZZZZZ"));
    ASSERT_FALSE(rig.running(Ctl::Timer1));
    const int player = rig.etat().joueur;
    const QImage board = rig.engine.board().image();
    const QStringList trace = rig.controls.items(Ctl::ListBox1);

    rig.engine.Timer1Timer();

    EXPECT_EQ(rig.etat().joueur, player);
    EXPECT_EQ(rig.engine.board().image(), board);
    EXPECT_EQ(rig.controls.items(Ctl::ListBox1), trace);
    EXPECT_FALSE(rig.running(Ctl::Timer1));
}

// Every change of a player's list is told at once: a word added or deleted, a result recorded or deleted.
// Pressing a delete button with nothing selected changes nothing and tells nothing.
TEST(HostileMends, everyChangeOfAPlayersListIsTold)
{
    MatchRig rig;
    RecordingKeeper keeper;
    rig.engine.setListKeeper(&keeper);
    rig.controls.setChecked(Ctl::CheckBox2, true);
    rig.start(QStringLiteral("BATEAU"));
    rig.platform.answers = {true};
    rig.propose(QStringLiteral("BALLON"));
    ASSERT_TRUE(rig.controls.items(Ctl::ListBox2).contains(QStringLiteral("BALLON")));
    EXPECT_EQ(keeper.changed, std::vector<Ctl>{Ctl::ListBox2});

    rig.engine.GradBtn6Click();
    rig.engine.GradBtn10Click();
    EXPECT_EQ(keeper.changed.size(), 1u);

    rig.engine.alert(true, QStringLiteral("JOUEUR 1 à realisé 50 points en 1 grilles"));
    rig.controls.select(Ctl::ListBox2, 0);
    rig.engine.GradBtn6Click();
    rig.controls.select(Ctl::ListBox3, 0);
    rig.engine.GradBtn10Click();
    EXPECT_EQ(keeper.changed, (std::vector<Ctl>{Ctl::ListBox2, Ctl::ListBox3, Ctl::ListBox2, Ctl::ListBox3}));
}

// The lists reach the disk as they change, before any close: a crash loses nothing.
TEST(HostileMends, listsAreSavedAsTheyChange)
{
    SessionRig rig;
    rig.writeGameFile(QStringLiteral("ajouts.frd"), "ARBRE\r\nTERRE\r\n");
    rig.session.FormActivate();
    const QString added = rig.gameFile(QStringLiteral("ajouts.frd"));
    const QString results = rig.gameFile(QStringLiteral("scores.frd"));

    rig.engine.alert(true, QStringLiteral("JOUEUR 1"));
    EXPECT_EQ(SessionRig::readFile(results), "Le 13/12/2001 JOUEUR 1\r\n");
    rig.controls.select(Ctl::ListBox2, 0);
    rig.engine.GradBtn6Click();
    EXPECT_EQ(SessionRig::readFile(added), "TERRE\r\n");
    rig.controls.select(Ctl::ListBox3, 0);
    rig.engine.GradBtn10Click();
    EXPECT_EQ(SessionRig::readFile(results), "");
    EXPECT_TRUE(rig.platform.messages.isEmpty());
    EXPECT_EQ(rig.session.stage(), Session::Stage::Running);
}

// A list file that could not be read at start-up is never overwritten, not even as the list changes.
TEST(HostileMends, unreadableListIsNotOverwrittenAsItChanges)
{
    SessionRig rig;
    QDir(rig.game.path()).mkdir(QStringLiteral("scores.frd")); // a folder where the file should be
    rig.session.FormActivate();
    rig.engine.alert(true, QStringLiteral("JOUEUR 1"));
    EXPECT_TRUE(QFileInfo(rig.gameFile(QStringLiteral("scores.frd"))).isDir());
    EXPECT_TRUE(rig.platform.messages.isEmpty());
}

// A block of zeros in a list file (a crash, a bad disk) loses no entry at the next start and close.
TEST(HostileMends, entriesAfterANulByteSurviveAStartAndAClose)
{
    SessionRig rig;
    rig.writeGameFile(QStringLiteral("ajouts.frd"), QByteArray("ABRICOT\r\nBATEAU\r\n\0CAROTTE\r\nDINDON\r\n", 34));
    rig.session.FormActivate();
    rig.session.FormClose();
    EXPECT_EQ(SessionRig::readFile(rig.gameFile(QStringLiteral("ajouts.frd"))),
              "ABRICOT\r\nBATEAU\r\nCAROTTE\r\nDINDON\r\n");
}

} // namespace
} // namespace peldo::testing
