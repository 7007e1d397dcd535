// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"
#include "words/app_folder.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace peldo {
namespace {

using Action = CommandLine::Action;

// Checks how readCommandLine turns the program's arguments into one of four actions, leaving Qt's
// own options to Qt, and checks the help and version texts. Each case is prefixed with the
// program's name; a refusal must carry a one-line error naming the argument, and any other action
// no error at all. setExecutableFolderForTesting decides which file layout the help reports,
// installed or portable, and is reset afterwards.
struct LineCase {
    QStringList arguments; // after the program's name
    Action action;
    QString named; // what a refusal names
};

TEST(CommandLine, AnswersItsTwoOptionsLeavesQtItsOwnAndRefusesTheRest)
{
    // Qt options such as "-platform offscreen" still give Play; --help wins even after an unknown
    // option; "-platform" with no value following is refused.
    const LineCase cases[] = {
        {{}, Action::Play, {}},
        {{"-platform", "offscreen", "-style=fusion", "-reverse"}, Action::Play, {}},
        {{"--help"}, Action::Help, {}},
        {{"-h"}, Action::Help, {}},
        {{"--frob", "--help"}, Action::Help, {}},
        {{"--version"}, Action::Version, {}},
        {{"-v"}, Action::Version, {}},
        {{"--frob"}, Action::Refuse, "--frob"},
        {{"-x"}, Action::Refuse, "-x"},
        {{"mot"}, Action::Refuse, "mot"},
        {{"-platform"}, Action::Refuse, "platform"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const CommandLine line = readCommandLine(QStringList{QStringLiteral("quilvane-peldo")} + c.arguments);
        EXPECT_EQ(line.action, c.action);
        // An empty named string is contained in any error, so for non-refusals this passes and the
        // next line does the real check.
        EXPECT_TRUE(line.error.contains(c.named)) << line.error.toStdString();
        EXPECT_EQ(line.error.isEmpty(), c.action != Action::Refuse);
        EXPECT_FALSE(line.error.contains(QLatin1Char('\n')));
    }
}

// The help says which layout was found and names the folders of this machine.
TEST(CommandLine, HelpTellsWhereTheFilesAre)
{
    QTemporaryDir root;
    const QString bin = root.filePath(QStringLiteral("usr/bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    ASSERT_TRUE(QDir().mkpath(installedDataFolder(bin + QLatin1Char('/'))));
    // A bin folder holding the installed data folder reads as an installed game, and the bare root
    // as a portable one; the empty folder set at the end keeps later tests from inheriting either.
    setExecutableFolderForTesting(bin);
    const QString installed = commandLineHelp();
    setExecutableFolderForTesting(root.path());
    const QString portable = commandLineHelp();
    setExecutableFolderForTesting(QString());

    EXPECT_TRUE(installed.contains(QStringLiteral("(jeu installé)")));
    EXPECT_TRUE(installed.contains(installedDataFolder(bin + QLatin1Char('/'))));
    EXPECT_TRUE(portable.contains(QStringLiteral("(jeu dans son propre dossier)")));
    EXPECT_TRUE(portable.contains(root.path() + QLatin1Char('/')));
    for (const char* key : {"--help", "--version", "F1", "F2, Ctrl+N", "F3", "F4", "Ctrl+C", "Ctrl+Q", "F11",
                            "QVLPELDO.ini", "jour.frd"})
        EXPECT_TRUE(installed.contains(QLatin1String(key))) << key;
    // The version line ends with a newline and carries the build's PELDO_RELEASE_NUMBER.
    EXPECT_EQ(commandLineVersion(), QStringLiteral("QUILVANE PELDO 1.%1\n").arg(PELDO_RELEASE_NUMBER));
}

} // namespace
} // namespace peldo
