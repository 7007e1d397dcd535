// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons that show and hide the pop-up panels, and how the panels lie over each other.
#include "form_rig.h"
#include "support/qstring_printer.h"

#include "widgets/animated_picture.h"

#include <gtest/gtest.h>

#include <QMouseEvent>

namespace peldo::testing {
namespace {

struct PanelCase {
    const char* name;
    std::vector<const char*> clicks; // buttons, or the animated title
    QStringList shown;               // pop-up panels visible afterwards
};

void PrintTo(const PanelCase& c, std::ostream* out) { *out << c.name; }

QStringList shownPanels(const FormRig& rig)
{
    QStringList shown;
    for (const char* panel : {"optionsPanel", "helpPanel", "resultsPanel", "dictionaryPanel"})
        if (rig.get(panel)->isVisible())
            shown.append(QString::fromLatin1(panel));
    return shown;
}

void clickTitle(const FormRig& rig)
{
    auto* title = rig.get<AnimatedPicture>("titleAnimation");
    const QPointF inside(75, 20);
    QMouseEvent press(QEvent::MouseButtonPress, inside, title->mapToGlobal(inside), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, inside, title->mapToGlobal(inside), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(title, &press);
    QApplication::sendEvent(title, &release);
}

class PanelButtons : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelButtons, ShowHideOrToggleOnlyTheirOwnPanel)
{
    FormRig rig;
    for (const char* control : GetParam().clicks)
        if (qstrcmp(control, "title") == 0)
            clickTitle(rig);
        else
            rig.click(control);
    EXPECT_EQ(shownPanels(rig), GetParam().shown);
    // None of them touches the message panel.
    EXPECT_TRUE(rig.get("messagePanel")->isVisible());
}

// optionsButton "Options de jeu", optionsOkButton its "Ok"; helpButton "Aide", helpOkButton its "Ok"; scoresButton "Voir Scores",
// resultsOkButton its "Ok"; dictionaryButton "Dictionnaire", dictionaryOkButton its "Ok".
INSTANTIATE_TEST_SUITE_P(
    Clicks, PanelButtons,
    ::testing::Values(
        PanelCase{"nothing", {}, {}},
        PanelCase{"options", {"optionsButton"}, {"optionsPanel"}},
        PanelCase{"optionsTwice", {"optionsButton", "optionsButton"}, {}},
        PanelCase{"optionsOk", {"optionsButton", "optionsOkButton"}, {}},
        PanelCase{"help", {"helpButton"}, {"helpPanel"}},
        PanelCase{"helpTwice", {"helpButton", "helpButton"}, {}},
        PanelCase{"helpOk", {"helpButton", "helpOkButton"}, {}},
        PanelCase{"helpOkAlone", {"helpOkButton"}, {}},
        PanelCase{"scores", {"scoresButton"}, {"resultsPanel"}},
        PanelCase{"scoresTwice", {"scoresButton", "scoresButton"}, {}},
        PanelCase{"scoresOk", {"scoresButton", "resultsOkButton"}, {}},
        PanelCase{"dictionary", {"dictionaryButton"}, {"dictionaryPanel"}},
        PanelCase{"dictionaryOk", {"dictionaryButton", "dictionaryOkButton"}, {}},
        PanelCase{"helpScoresDictionary", {"helpButton", "scoresButton", "dictionaryButton"}, {"helpPanel", "resultsPanel", "dictionaryPanel"}},
        PanelCase{"okClosesOnlyItsOwn", {"optionsButton", "helpButton", "scoresButton", "resultsOkButton"}, {"optionsPanel", "helpPanel"}},
        PanelCase{"titleShowsHelp", {"title"}, {"helpPanel"}},
        PanelCase{"titleTwice", {"title", "title"}, {}},
        PanelCase{"quitLeavesPanels", {"scoresButton", "quitButton"}, {"resultsPanel"}}),
    [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

TEST(OptionsPanel, OpensWithTheOptionRulesApplied)
{
    FormRig rig;
    rig.click("optionsButton");
    // "Limiter le temps par mot à" is off, so its seconds are greyed; a points game greys the timed fields.
    EXPECT_FALSE(rig.get("secondsField")->isEnabled());
    EXPECT_FALSE(rig.get("minutesField")->isEnabled());
    EXPECT_TRUE(rig.get("pointsField")->isEnabled());
    rig.click("wordTimeLimitBox");
    EXPECT_TRUE(rig.get("secondsField")->isEnabled());
    rig.click("timedGame");
    EXPECT_TRUE(rig.get("minutesField")->isEnabled());
    EXPECT_FALSE(rig.get("playersTakingTurns")->isEnabled());
}

// The pop-up panel (or other control of the window) that shows at a point of the window.
QString topControlAt(const FormRig& rig, QPoint point)
{
    QWidget* hit = rig.form.childAt(point);
    while (hit && hit->parentWidget() != &rig.form)
        hit = hit->parentWidget();
    return hit ? hit->objectName() : QString();
}

struct CoverCase {
    QPoint point;
    const char* top;
};

void PrintTo(const CoverCase& c, std::ostream* out) { *out << c.top; }

class PanelStacking : public ::testing::TestWithParam<CoverCase> {};

TEST_P(PanelStacking, LaterPanelsCoverEarlierOnesAndTheMessageCoversAll)
{
    FormRig rig;
    for (const char* panel : {"optionsPanel", "helpPanel", "resultsPanel", "dictionaryPanel"})
        rig.get(panel)->show();
    EXPECT_EQ(topControlAt(rig, GetParam().point), QString::fromLatin1(GetParam().top));
}

INSTANTIATE_TEST_SUITE_P(Points, PanelStacking,
                         ::testing::Values(CoverCase{{260, 80}, "optionsPanel"},   // options alone
                                           CoverCase{{260, 200}, "helpPanel"},  // help over options
                                           CoverCase{{210, 400}, "resultsPanel"},  // results over help
                                           CoverCase{{360, 540}, "dictionaryPanel"},  // dictionary over all four
                                           CoverCase{{300, 250}, "messagePanel"}, // the message over all
                                           CoverCase{{400, 590}, "startButton"}, // no panel reaches the buttons
                                           CoverCase{{100, 300}, "boardPicture"}));

TEST(PanelStacking, AllFourEndAtTheSameBottomEdgeAboveTheButtons)
{
    FormRig rig;
    for (const char* panel : {"optionsPanel", "helpPanel", "resultsPanel", "dictionaryPanel"})
        EXPECT_EQ(rig.get(panel)->geometry().bottom() + 1, 561) << panel;
    EXPECT_LT(561, rig.get("startButton")->y());
}

} // namespace
} // namespace peldo::testing
