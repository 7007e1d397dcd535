// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/termination_signals.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>

#include <csignal>

namespace peldo {
namespace {

class CountingWindow : public QWidget {
public:
    int closes = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        QWidget::closeEvent(event);
    }
};

TEST(TerminationSignals, aLogoutClosesTheWindowTheOrdinaryWaySoItsCloseHandlerSaves)
{
    CountingWindow window;
    window.show();
    closeOnTerminationSignals(window);
    std::raise(SIGTERM);
    QElapsedTimer waited;
    waited.start();
    while (window.closes == 0 && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(window.closes, 1);
    EXPECT_FALSE(window.isVisible());
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
}

} // namespace
} // namespace peldo
