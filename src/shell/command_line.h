// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace peldo {

// What the command line asks for. The game itself takes no argument; it answers two options.
struct CommandLine {
    enum class Action {
        Play,
        Help,    // -h, --help
        Version, // -v, --version
        Refuse,  // anything else
    };
    Action action = Action::Play;
    QString error; // for Refuse: one short line that names what was not understood
};

inline constexpr int kRefusedCommandLineStatus = 2;

// Reads the arguments, the program's name first.
CommandLine readCommandLine(const QStringList& arguments);

QString commandLineVersion();
// What the game is, its options and keys, and where its files are on this machine.
QString commandLineHelp();

// Answers the command line before any window exists: prints the help or the version to the standard output
// and gives the status 0, or prints a short error to the standard error and gives 2. Nothing, and no output,
// when the game is to be played.
std::optional<int> answerCommandLine(const QStringList& arguments);

} // namespace peldo
