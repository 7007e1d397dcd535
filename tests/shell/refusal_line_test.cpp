// SPDX-License-Identifier: GPL-3.0-or-later
// Why a word was refused, in a line under the grid; the texts themselves are in shown_texts_test.cpp.
#include "form_rig.h"
#include "support/plain_jpeg.h"
#include "support/qstring_printer.h"

#include "shell/refusal_line.h"
#include "widgets/shadow_label.h"

#include <gtest/gtest.h>

namespace peldo::testing {
namespace {

// The window with a six-letter table whose only secret is NAVIRE, a game started.
struct RefusalRig : FormRig {
    RefusalRig()
    {
        engine().state().background.setData(plainBoardJpeg(QColor(90, 90, 90)));
        WordTable& table = engine().state().wordTables[6];
        table.clear();
        for (const char* word : {"NAVIRE", "PLANTE"})
            table.append(word);
        table.setPool(1);
        engine().state().wordCounts[6] = table.stored();
        form.engine().setMessageShowing(false);
        engine().startOrStopClicked();
    }
    Engine& engine() { return form.engine(); }
    ShadowLabel* line() const { return get<ShadowLabel>("refusalLine"); }
    void propose(const char* word)
    {
        for (const char* c = word; *c; ++c)
            engine().keyPressed(*c);
        while (engine().revealRunning())
            engine().revealTick();
    }
};

TEST(RefusalLine, SaysWhyARowWasRefusedUntilTheNextLetter)
{
    RefusalRig rig;
    ASSERT_EQ(rig.engine().state().secret, QByteArray("NAVIRE"));
    EXPECT_FALSE(rig.line()->isVisible());

    rig.propose("NZZZZZ");
    EXPECT_TRUE(rig.line()->isVisible());
    EXPECT_EQ(rig.line()->text(), refusalText(Refusal::NotInDictionary, "NZZZZZ", 'N', false));
    rig.engine().keyPressed('P');
    EXPECT_FALSE(rig.line()->isVisible());
    rig.engine().keyPressed(8); // Backspace

    // With adding allowed, the player said no to adding it: no word on how to add it.
    rig.form.controls().setChecked(ctl::addWordsBox, true);
    rig.platform.answers.push_back(false);
    rig.propose("NZZZZZ");
    ASSERT_EQ(rig.platform.questions.size(), 1);
    EXPECT_EQ(rig.line()->text(), refusalText(Refusal::NotInDictionary, "NZZZZZ", 'N', true));

    rig.propose("PLANTE");
    EXPECT_TRUE(rig.line()->isVisible());
    EXPECT_EQ(rig.line()->text(), refusalText(Refusal::WrongFirstLetter, "PLANTE", 'N', true));

    rig.propose("NAVIRE");
    EXPECT_FALSE(rig.line()->isVisible()) << "an accepted word clears it";
}

TEST(RefusalLine, StaysHiddenThroughAGameWithoutARefusedWord)
{
    RefusalRig rig;
    rig.propose("NAVIRE");
    rig.propose("NAVIRE");
    EXPECT_EQ(rig.form.controls().text(ctl::startButton), QStringLiteral("Commencer")) << "the game was won";
    EXPECT_FALSE(rig.line()->isVisible());
    EXPECT_TRUE(rig.line()->text().isEmpty());
}

// A refusal shown when the game stops, or when a new one starts, goes with it.
TEST(RefusalLine, GoesWithTheGame)
{
    RefusalRig rig;
    rig.propose("PLANTE");
    ASSERT_TRUE(rig.line()->isVisible());
    rig.engine().startOrStopClicked();
    EXPECT_FALSE(rig.line()->isVisible());
}

} // namespace
} // namespace peldo::testing
