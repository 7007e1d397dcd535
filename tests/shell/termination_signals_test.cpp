// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/termination_signals.h"
#include "words/list_file.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QWidget>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace peldo {
namespace {

// Counts close events, then lets QWidget accept them so the window hides.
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

TEST(TerminationSignals, ALogoutClosesTheWindowTheOrdinaryWaySoItsCloseHandlerSaves)
{
    CountingWindow window;
    window.show();
    closeOnTerminationSignals(window);
    // The handler runs when the signal is raised, but the close comes through the event loop,
    // which is pumped for up to 2 s.
    std::raise(SIGTERM);
    QElapsedTimer waited;
    waited.start();
    while (window.closes == 0 && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(window.closes, 1);
    EXPECT_FALSE(window.isVisible());
    // Default handling is restored for both signals so later tests are not affected.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGHUP, SIG_DFL);
}

// Under a file-size limit a save past it fails and says why, instead of the signal ending the game (here in a
// child process, which the signal would kill).
TEST(TerminationSignals, AFileSizeLimitFailsTheSaveInsteadOfEndingTheGame)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scores.frd"));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With the file-size signal ignored, a write past the limit fails with an error instead of
        // killing the process.
        ignoreFileSizeSignal();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // A 4096-byte limit; 200 lines of 26 characters plus their line endings run well past it.
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        QString error;
        const bool written = writeListFile(path, QStringList(200, QStringLiteral("Le 13/12/2001 JOUEUR 1 ...")), &error);
        // _exit skips the child's exit cleanup; status 0 only when the write failed with the
        // expected message.
        _exit(!written && error == QStringLiteral("fichier trop volumineux") ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal did not exit normally, and the failure reports which signal it
    // was.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
} // namespace peldo
