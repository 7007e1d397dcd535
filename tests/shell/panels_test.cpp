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
    for (const char* panel : {"Panel1", "Panel4", "Panel3", "Panel2"})
        if (rig.get(panel)->isVisible())
            shown.append(QString::fromLatin1(panel));
    return shown;
}

void clickTitle(const FormRig& rig)
{
    auto* title = rig.get<AnimatedPicture>("RxGIFAnimator1");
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
    EXPECT_TRUE(rig.get("qvlPanel1")->isVisible());
}

// GradBtn1 "Options de jeu", GradBtn4 its "Ok"; GradBtn13 "Aide", GradBtn12 its "Ok"; GradBtn9 "Voir Scores",
// GradBtn8 its "Ok"; GradBtn7 "Dictionnaire", GradBtn5 its "Ok".
INSTANTIATE_TEST_SUITE_P(
    Clicks, PanelButtons,
    ::testing::Values(
        PanelCase{"nothing", {}, {}},
        PanelCase{"options", {"GradBtn1"}, {"Panel1"}},
        PanelCase{"optionsTwice", {"GradBtn1", "GradBtn1"}, {}},
        PanelCase{"optionsOk", {"GradBtn1", "GradBtn4"}, {}},
        PanelCase{"help", {"GradBtn13"}, {"Panel4"}},
        PanelCase{"helpTwice", {"GradBtn13", "GradBtn13"}, {}},
        PanelCase{"helpOk", {"GradBtn13", "GradBtn12"}, {}},
        PanelCase{"helpOkAlone", {"GradBtn12"}, {}},
        PanelCase{"scores", {"GradBtn9"}, {"Panel3"}},
        PanelCase{"scoresTwice", {"GradBtn9", "GradBtn9"}, {}},
        PanelCase{"scoresOk", {"GradBtn9", "GradBtn8"}, {}},
        PanelCase{"dictionary", {"GradBtn7"}, {"Panel2"}},
        PanelCase{"dictionaryOk", {"GradBtn7", "GradBtn5"}, {}},
        PanelCase{"helpScoresDictionary", {"GradBtn13", "GradBtn9", "GradBtn7"}, {"Panel4", "Panel3", "Panel2"}},
        PanelCase{"okClosesOnlyItsOwn", {"GradBtn1", "GradBtn13", "GradBtn9", "GradBtn8"}, {"Panel1", "Panel4"}},
        PanelCase{"titleShowsHelp", {"title"}, {"Panel4"}},
        PanelCase{"titleTwice", {"title", "title"}, {}},
        PanelCase{"quitLeavesPanels", {"GradBtn9", "GradBtn2"}, {"Panel3"}}),
    [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

TEST(OptionsPanel, OpensWithTheOptionRulesApplied)
{
    FormRig rig;
    rig.click("GradBtn1");
    // "Limiter le temps par mot à" is off, so its seconds are greyed; a points game greys the timed fields.
    EXPECT_FALSE(rig.get("SpinEdit3")->isEnabled());
    EXPECT_FALSE(rig.get("SpinEdit4")->isEnabled());
    EXPECT_TRUE(rig.get("SpinEdit2")->isEnabled());
    rig.click("CheckBox1");
    EXPECT_TRUE(rig.get("SpinEdit3")->isEnabled());
    rig.click("RadioButton5");
    EXPECT_TRUE(rig.get("SpinEdit4")->isEnabled());
    EXPECT_FALSE(rig.get("RadioButton2")->isEnabled());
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
    for (const char* panel : {"Panel1", "Panel4", "Panel3", "Panel2"})
        rig.get(panel)->show();
    EXPECT_EQ(topControlAt(rig, GetParam().point), QString::fromLatin1(GetParam().top));
}

INSTANTIATE_TEST_SUITE_P(Points, PanelStacking,
                         ::testing::Values(CoverCase{{260, 80}, "Panel1"},   // options alone
                                           CoverCase{{260, 200}, "Panel4"},  // help over options
                                           CoverCase{{210, 400}, "Panel3"},  // results over help
                                           CoverCase{{360, 540}, "Panel2"},  // dictionary over all four
                                           CoverCase{{300, 250}, "qvlPanel1"}, // the message over all
                                           CoverCase{{400, 590}, "button1"}, // no panel reaches the buttons
                                           CoverCase{{100, 300}, "Ecran"}));

TEST(PanelStacking, AllFourEndAtTheSameBottomEdgeAboveTheButtons)
{
    FormRig rig;
    for (const char* panel : {"Panel1", "Panel4", "Panel3", "Panel2"})
        EXPECT_EQ(rig.get(panel)->geometry().bottom() + 1, 561) << panel;
    EXPECT_LT(561, rig.get("button1")->y());
}

} // namespace
} // namespace peldo::testing
