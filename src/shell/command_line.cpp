// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/command_line.h"

#include "session/player_files.h"
#include "session/qt_settings_store.h"
#include "words/app_folder.h"
#include "words/daily_calendar.h"

#include <QCommandLineParser>

#include <cstdio>

namespace peldo {
namespace {

// Text is converted to the local 8-bit encoding for the console and flushed at once, so it is out
// before the caller goes on.
void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

QString filesSection()
{
    // The layout label depends only on whether the files were found installed or in the game's own
    // folder.
    const GameFiles files = findGameFiles();
    const PlayerFolders player = playerFolders();
    const QString layout = files.layout == GameLayout::Installed ? QStringLiteral("jeu installé")
                                                                 : QStringLiteral("jeu dans son propre dossier");
    QString text = QStringLiteral("Fichiers (%1) :\n").arg(layout);
    text += QStringLiteral("  dictionnaire et image du plateau   %1\n").arg(files.dataFolder);
    // The data folder and kCalendarFile are joined as they are, with no separator added between
    // them.
    text += QStringLiteral("  calendrier des mots du jour        %1%2\n").arg(files.dataFolder, QLatin1String(kCalendarFile));
    text += QStringLiteral("  réglages (noms, options)           %1\n").arg(QtSettingsStore().location());
    text += QStringLiteral("  mots ajoutés, scores, statistiques %1\n").arg(player.save);
    return text;
}

QString dashed(const QString& option)
{
    // One-letter names take one dash and longer ones two: "h" gives "-h", "platform" gives
    // "--platform".
    return (option.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + option;
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // "-platform" is one option, as Qt reads it; "-h" and "-v" are still the short forms.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Each option has a short and a long spelling, so isSet answers for either form.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    // Qt's own options go on to the application object, which takes them off the line.
    for (const char* name :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon", "qwindowtitle",
          "session", "display", "geometry", "style", "stylesheet", "qmljsdebugger"})
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    // Qt's flag options take no value; declaring them keeps the parser from listing them as
    // unknown.
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"})
        parser.addOption(QCommandLineOption(QLatin1String(name)));

    // The action starts as Play and stays so when none of the checks below matches.
    CommandLine line;
    // parse can fail for an unknown option as well as for a missing value, so its result is
    // checked only after help, version and unknown names have been handled.
    const bool understood = parser.parse(arguments);
    // Asked for help or the version, the game answers whatever else the line holds.
    if (parser.isSet(help))
        line.action = CommandLine::Action::Help;
    else if (parser.isSet(version))
        line.action = CommandLine::Action::Version;
    else if (!parser.unknownOptionNames().isEmpty())
        line = {CommandLine::Action::Refuse,
                QStringLiteral("option inconnue : ") + dashed(parser.unknownOptionNames().first())};
    else if (!understood) // a value missing after one of Qt's options
        line = {CommandLine::Action::Refuse,
                QStringLiteral("ligne de commande incomplète (%1)").arg(parser.errorText())};
    else if (!parser.positionalArguments().isEmpty())
        line = {CommandLine::Action::Refuse,
                QStringLiteral("argument inattendu : %1").arg(parser.positionalArguments().first())};
    // Only the first unknown option or stray argument is reported: ["quilvane-peldo", "--foo",
    // "-h"] gives Help, and ["quilvane-peldo", "bar"] gives Refuse with "argument inattendu :
    // bar".
    return line;
}

QString commandLineVersion()
{
    // The major number is fixed at 1; the minor comes from PELDO_RELEASE_NUMBER, which the build
    // provides.
    return QStringLiteral("QUILVANE PELDO 1.%1\n").arg(PELDO_RELEASE_NUMBER);
}

QString commandLineHelp()
{
    // The file locations are worked out on each call and appended after the fixed text.
    return QStringLiteral(
               "Usage : quilvane-peldo [--help] [--version]\n"
               "\n"
               "QUILVANE PELDO, un jeu de lettres en plein écran, seul ou à deux : trouvez un mot de 5 à 10\n"
               "lettres en six essais. Chaque essai doit être un mot du dictionnaire ; ses lettres sont\n"
               "dévoilées une à une : un carré rouge pour une lettre bien placée, un rond jaune pour une\n"
               "lettre mal placée.\n"
               "\n"
               "Options :\n"
               "  -h, --help       affiche cette aide et quitte\n"
               "  -v, --version    affiche la version et quitte\n"
               "\n"
               "Touches :\n"
               "  A à Z            tape une lettre ; le mot part avec sa dernière lettre\n"
               "  Retour arrière   efface la dernière lettre\n"
               "  F1               montre ou cache l'aide\n"
               "  F2, Ctrl+N       commence une partie\n"
               "  F3               le mot du jour, ou son résultat une fois joué\n"
               "  F4               montre ou cache les statistiques\n"
               "  Ctrl+C           copie le résultat des statistiques affichées\n"
               "  F5, F6           avec un lecteur d'écran : lit la grille et les scores, dit le temps restant\n"
               "  Ctrl+Q           quitte le jeu, après confirmation\n"
               "  F11              plein écran ou fenêtre\n"
               "  Échap            ferme le panneau du dessus, comme son bouton Ok\n"
               "  é, è, ç...       comptent comme leur lettre simple (E, E, C...)\n"
               "\n") +
           filesSection();
}

std::optional<int> answerCommandLine(const QStringList& arguments)
{
    // Only Play leaves the result empty; every other action prints here and returns the process
    // status.
    const CommandLine line = readCommandLine(arguments);
    switch (line.action) {
    case CommandLine::Action::Play:
        return std::nullopt;
    case CommandLine::Action::Help:
        print(stdout, commandLineHelp());
        return 0;
    case CommandLine::Action::Version:
        print(stdout, commandLineVersion());
        return 0;
    case CommandLine::Action::Refuse:
        // The refusal names the program, gives the error line and points to the help option.
        print(stderr, QStringLiteral("quilvane-peldo : %1\nEssayez « quilvane-peldo --help ».\n").arg(line.error));
        return kRefusedCommandLineStatus;
    }
    // Reached only if action held a value outside the four listed, in which case the game is
    // played.
    return std::nullopt;
}

} // namespace peldo
