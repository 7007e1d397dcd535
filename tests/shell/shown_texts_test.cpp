// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the game shows in French, as the game makes it, beside its correct form; then every caption, hint,
// help line and message checked for the faults a French reader winces at.
#include "doubles/match_rig.h"
#include "form_rig.h"
#include "layout/layout_tables.h"
#include "match/result_texts.h"
#include "session/session.h"
#include "shell/command_line.h"
#include "shell/help_text.h"
#include "shell/refusal_line.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

namespace peldo::testing {
namespace {

// Texts the game's routines write on the window or ask in a box, from a game played on the doubles.
QString turnLabel()
{
    MatchRig rig;
    rig.start(QStringLiteral("BATEAU"));
    // The turn label that starting the match wrote to the rig's view.
    return rig.view.turn;
}

QString addWordQuestion()
{
    MatchRig rig;
    // With adding allowed during a game, a word not in the dictionary asks a question instead of
    // being refused.
    rig.changeOptions([](GameOptions& o) { o.addWordsDuringGame = true; });
    rig.start(QStringLiteral("BATEAU"));
    // Six letters, the length of the word being played.
    rig.type(QStringLiteral("BZZZZZ"));
    // value(0) gives an empty string when no question was asked, so the row fails instead of
    // crashing.
    return rig.platform.questions.value(0);
}

QString dictionaryCount()
{
    FormRig rig;
    rig.form.panels().dictionaryClicked();
    // Every digit run becomes N, so the row does not depend on the dictionary's size: a label
    // ending in 1234 mots reads N mots.
    return rig.form.controls().text(ctl::dictionarySizeLabel).replace(QRegularExpression(QStringLiteral("[0-9]+")), QStringLiteral("N"));
}

QString missingBackground()
{
    MatchRig rig;
    // With the background data cleared, clearing the board must report the missing file through
    // the platform's first message.
    rig.engine.state().background.clear();
    rig.engine.clearBoard();
    return rig.platform.messages.value(0);
}

QString lostMessageShown()
{
    // The message panel shows the first line.
    return timedLostText(1, 5, QStringLiteral("JOUEUR 1")).section(QStringLiteral("\r\n"), 0, 0);
}

// Returns the first LF-separated line that contains the fragment, trimmed, which also drops a
// trailing CR; empty when no line contains it.
QString line(const QString& text, const char* start)
{
    for (const QString& candidate : text.split(QLatin1Char('\n')))
        if (candidate.contains(QString::fromUtf8(start)))
            return candidate.trimmed();
    return {};
}

struct ShownText {
    // Names the row in a failure message.
    const char* where;
    // Called only when the row is checked, so each row builds its own rig then.
    std::function<QString()> shown;
    const char* correct; // UTF-8
};

const std::vector<ShownText>& shownTexts()
{
    // Built once and shared by both tests, so the texts checked for faults are the ones compared
    // as French.
    static const std::vector<ShownText> rows = {
        {"points game won", [] { return pointsWonText(QStringLiteral("JOUEUR 1"), 100, 2); },
         "JOUEUR 1 a réalisé 100 points en 2 grilles"},
        {"points game won by player 2", [] { return pointsWonText(QStringLiteral("ANNE"), 150, 3); },
         "ANNE a réalisé 150 points en 3 grilles"},
        {"Super Partie won", [] { return timedWonText(3, 83, QStringLiteral("JOUEUR 1")); },
         "Super Partie Réussie 3 mots en 1 mn 23 sec par JOUEUR 1"},
        {"Super Partie won within a minute", [] { return timedWonText(2, 23, QStringLiteral("JOUEUR 1")); },
         "Super Partie Réussie 2 mots en 23 sec par JOUEUR 1"},
        {"Super Partie lost", lostMessageShown, "Super Partie Perdue 1 mot en 5 mn"},
        {"whose turn", turnLabel, "À JOUEUR 1 de jouer"},
        {"adding a word", addWordQuestion, "Ce mot n'est pas dans mon dictionnaire, voulez-vous l'ajouter ?"},
        {"quitting", [] { return QString::fromUtf8(kQuitQuestion); }, "Êtes-vous sûr de vouloir quitter le jeu ?"},
        {"dictionary panel", dictionaryCount, "Le dictionnaire contient actuellement : N mots"},
        {"missing background", missingBackground, "Il manque le fichier G.frd"},
        {"refused, not in the dictionary",
         [] { return refusalText(Refusal::NotInDictionary, "EZZZZ", 'E', true); },
         "« EZZZZ » n'est pas dans le dictionnaire."},
        {"refused, not in the dictionary, adding off",
         [] { return refusalText(Refusal::NotInDictionary, "EZZZZ", 'E', false); },
         "« EZZZZ » n'est pas dans le dictionnaire. Pour l'ajouter, cochez « Permettre ajout de mots pendant le "
         "jeu » dans Dictionnaire."},
        {"refused, first letter", [] { return refusalText(Refusal::WrongFirstLetter, "PLAGE", 'E', false); },
         "« PLAGE » refusé : le mot doit commencer par E."},
        {"refused, time out", [] { return refusalText(Refusal::TimeRanOut, "E    ", 'E', false); },
         "Temps écoulé : l'essai est perdu."},
        {"help, Escape", [] { return line(helpText(), "fermer le panneau"); },
         "Échap : fermer le panneau du dessus, comme son bouton Ok"},
        {"help, Super Partie",
         [] { return line(helpText(), "Si le nombre de mots").section(QStringLiteral(". "), 1); },
         "Si le nombre de mots est trouvé avant la fin du temps escompté, la partie est gagnée."},
        {"help, note", [] { return line(helpText(), "NOTER").section(QLatin1Char(','), 0, 0); },
         "À NOTER : Afin de rendre une partie plus facile"},
        {"command line, Escape", [] { return line(commandLineHelp(), "ferme le panneau").simplified(); },
         "Échap ferme le panneau du dessus, comme son bouton Ok"},
    };
    return rows;
}

TEST(ShownTexts, ReadAsFrench)
{
    // The expected text is decoded from UTF-8, so accented letters and guillemets compare as
    // characters.
    for (const ShownText& row : shownTexts())
        EXPECT_EQ(row.shown(), QString::fromUtf8(row.correct)) << row.where;
}

// What a French reader winces at: a doubled blank, a missing blank before ":", ";", "?" or "!", and the
// misspellings earlier versions showed.
QStringList faultsIn(const QString& text)
{
    // Any character other than whitespace or a no-break space directly before a colon, semicolon,
    // question or exclamation mark that is followed by whitespace or the end: "mots:" is caught,
    // while "10:30" is not, since a digit follows.
    static const QRegularExpression tightPunctuation(QStringLiteral("[^\\s\u00a0][:;?!](\\s|$)"));
    // Each is matched as a plain, case-sensitive substring of the trimmed text.
    static const char* const misspelt[] = {"Etes", "Echap", "A NOTER", "voulez vous", "à realisé", "est trouver",
                                           "quiter", " sur de ", "1 grilles"};
    QStringList faults;
    // Trimmed first, so blanks at either end never count as a doubled blank.
    const QString body = text.trimmed();
    if (body.contains(QLatin1String("  ")))
        faults.append(QStringLiteral("a doubled blank"));
    if (body.contains(tightPunctuation))
        faults.append(QStringLiteral("no blank before a colon, semicolon or mark"));
    for (const char* word : misspelt)
        if (body.contains(QString::fromUtf8(word)))
            faults.append(QString::fromUtf8(word));
    return faults;
}

TEST(ShownTexts, NoTextShownHasAFaultAFrenchReaderWincesAt)
{
    // Gathers the shown rows, every control's caption and its hint where one exists, every
    // accessible name, and the help lines.
    QStringList texts;
    for (const ShownText& row : shownTexts())
        texts.append(row.shown());
    for (const layout::Row& row : layout::controls()) {
        texts.append(QString::fromUtf8(row.caption));
        if (row.hint)
            texts.append(QString::fromUtf8(row.hint));
    }
    for (const layout::NameRow& row : layout::accessibleNames())
        texts.append(QString::fromUtf8(row.accessibleName));
    // The help's tabs, and the blanks around them, only lay it out.
    for (const QString& helpLine : helpTextLines())
        for (const QString& piece : helpLine.split(QLatin1Char('\t')))
            texts.append(piece.trimmed());
    for (const QString& text : texts) {
        const QStringList faults = faultsIn(text);
        // The failure names the text and each fault found in it.
        EXPECT_TRUE(faults.isEmpty()) << text.toStdString() << ": " << faults.join(QStringLiteral(", ")).toStdString();
    }
}

} // namespace
} // namespace peldo::testing
