// SPDX-License-Identifier: GPL-3.0-or-later
// The time bar ticking down: a step that changes its pixels repaints it, once; a step that changes none asks
// for no repaint.
#include "support/event_loop.h"
#include "widgets/time_bar.h"

#include <gtest/gtest.h>

#include <QApplication>

namespace peldo {
namespace {

using testing::runEventsUntilExposed;

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct TickCase {
    const char* name;
    int maximum; // the bar counts down from here to 1, a step at a time
    int border;
};

void PrintTo(const TickCase& c, std::ostream* out) { *out << c.name; }

class TimeBarTicks : public ::testing::TestWithParam<TickCase> {};

TEST_P(TimeBarTicks, RepaintOnlyTheStepsThatChangeThePixels)
{
    const TickCase& c = GetParam();
    QWidget window;
    window.resize(40, 340);
    auto* bar = new TimeBar(1, c.maximum, c.maximum, c.border, &window);
    bar->setGeometry(10, 8, 17, 324);
    window.show();
    ASSERT_TRUE(runEventsUntilExposed(window));
    QApplication::processEvents();

    int repaints = 0;
    int changes = 0;
    QImage shown = bar->grab().toImage();
    for (int position = c.maximum - 1; position >= 0; --position) {
        PaintCounter counter(bar);
        bar->setPosition(position);
        QApplication::processEvents();
        const int paints = counter.paints;
        const QImage now = bar->grab().toImage();
        const bool changed = now != shown;
        EXPECT_EQ(paints, changed ? 1 : 0) << "position " << position;
        repaints += paints;
        changes += changed;
        shown = now;
    }
    EXPECT_GT(changes, 0);
    EXPECT_EQ(repaints, changes);
}

// 318 pixels inside a border of 3: ten steps move the bar by whole runs of pixels, 600 (a ten-minute game) by
// half a pixel each; position 0 is pinned to 1, the same picture as 1.
INSTANTIATE_TEST_SUITE_P(Bars, TimeBarTicks,
                         ::testing::Values(TickCase{"tenSecondsBordered", 10, 3}, TickCase{"tenMinutes", 600, 0},
                                           TickCase{"tenMinutesBordered", 600, 3}),
                         [](const ::testing::TestParamInfo<TickCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace peldo
