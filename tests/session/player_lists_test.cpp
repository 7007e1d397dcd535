// SPDX-License-Identifier: GPL-3.0-or-later
// The players' lists (added words, results) reach the disk as they change, and a damaged or unreadable list
// loses nothing.
#include "doubles/match_rig.h"
#include "doubles/session_rig.h"

#include <QFileInfo>

namespace peldo::testing {
namespace {

// Records which lists the engine says have changed.
struct RecordingKeeper : ListKeeper {
    void listChanged(Ctl list) override { changed.push_back(list); }
    std::vector<Ctl> changed;
};

// Every change of a player's list is told at once: a word added or deleted, a result recorded or deleted.
// Pressing a delete button with nothing selected changes nothing and tells nothing.
TEST(PlayerLists, EveryChangeIsToldAtOnce)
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

    rig.engine.deleteAddedWordClicked();
    rig.engine.deleteResultClicked();
    EXPECT_EQ(keeper.changed.size(), 1u);

    rig.engine.alert(true, QStringLiteral("JOUEUR 1 a réalisé 50 points en 1 grille"));
    rig.controls.select(Ctl::ListBox2, 0);
    rig.engine.deleteAddedWordClicked();
    rig.controls.select(Ctl::ListBox3, 0);
    rig.engine.deleteResultClicked();
    EXPECT_EQ(keeper.changed, (std::vector<Ctl>{Ctl::ListBox2, Ctl::ListBox3, Ctl::ListBox2, Ctl::ListBox3}));
}

// The lists reach the disk as they change, before any close: a crash loses nothing.
TEST(PlayerLists, ReachTheDiskAsTheyChange)
{
    SessionRig rig;
    rig.writeGameFile(QStringLiteral("ajouts.frd"), "ARBRE\r\nTERRE\r\n");
    rig.session.FormActivate();
    const QString added = rig.gameFile(QStringLiteral("ajouts.frd"));
    const QString results = rig.gameFile(QStringLiteral("scores.frd"));

    rig.engine.alert(true, QStringLiteral("JOUEUR 1"));
    EXPECT_EQ(SessionRig::readFile(results), "Le 13/12/2001 JOUEUR 1\r\n");
    rig.controls.select(Ctl::ListBox2, 0);
    rig.engine.deleteAddedWordClicked();
    EXPECT_EQ(SessionRig::readFile(added), "TERRE\r\n");
    rig.controls.select(Ctl::ListBox3, 0);
    rig.engine.deleteResultClicked();
    EXPECT_EQ(SessionRig::readFile(results), "");
    EXPECT_TRUE(rig.platform.messages.isEmpty());
    EXPECT_EQ(rig.session.stage(), Session::Stage::Running);
}

// A list file that could not be read at start-up is never overwritten, not even as the list changes.
TEST(PlayerLists, AnUnreadableListIsNotOverwrittenAsItChanges)
{
    SessionRig rig;
    QDir(rig.game.path()).mkdir(QStringLiteral("scores.frd")); // a folder where the file should be
    rig.session.FormActivate();
    rig.engine.alert(true, QStringLiteral("JOUEUR 1"));
    EXPECT_TRUE(QFileInfo(rig.gameFile(QStringLiteral("scores.frd"))).isDir());
    EXPECT_TRUE(rig.platform.messages.isEmpty());
}

// A block of zeros in a list file (a crash, a bad disk) loses no entry at the next start and close.
TEST(PlayerLists, EntriesAfterANulByteSurviveAStartAndAClose)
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
