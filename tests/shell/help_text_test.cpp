// SPDX-License-Identifier: GPL-3.0-or-later
// The facts a player takes from the help page, read in the page the window shows.
#include "form_rig.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace peldo::testing {
namespace {

// The help page as a player reads it: its line breaks, tabs and runs of spaces are only layout, so a
// sentence that runs over two lines is found whole.
QString shownHelpText()
{
    FormRig rig;
    return rig.get<QPlainTextEdit>("helpTextView")->toPlainText().simplified();
}

struct HelpFact {
    const char* name;
    const char* phrase; // UTF-8, single spaces
};

void PrintTo(const HelpFact& fact, std::ostream* out)
{
    *out << fact.name;
}

class HelpPage : public ::testing::TestWithParam<HelpFact> {};

TEST_P(HelpPage, TellsThePlayer)
{
    static const QString text = shownHelpText();
    EXPECT_TRUE(text.contains(QString::fromUtf8(GetParam().phrase))) << GetParam().phrase;
}

// What the game does, told in the help's own words: the word lengths of the options, six rows, 50 points a
// word, the three marks of the reveal, the second letter and the per-word limit of the options, the
// words the dictionary accepts, the game types, and the keyboard's shortcuts.
INSTANTIATE_TEST_SUITE_P(
    Facts, HelpPage,
    ::testing::Values(
        HelpFact{"wordLengths", "trouver un mot allant de 5 à 10 lettres (au choix)"},
        HelpFact{"sixTries", "Six tentatives sont offertes pour y parvenir."},
        HelpFact{"dictionarySize", "dictionnaire d'environ 70 000 mots"},
        HelpFact{"fiftyPointsAWord", "chaque mot rapporte 50 points."},
        HelpFact{"rightPlaceRedSquare", "les lettres placées correctement s'affichent dans une case rouge"},
        HelpFact{"wrongPlaceYellowDisc", "les lettres mal placées dans un rond jaune."},
        HelpFact{"absentBlueBackground", "Les lettres ne figurant pas dans le mot recherché restent sur fond bleu."},
        HelpFact{"wordsMustExist", "ce mot doit être existant"},
        HelpFact{"formsAccepted", "seuls sont admis le singulier/pluriel ; le masculin/féminin ; les participes "
                                  "passés et les participes présents."},
        HelpFact{"noConjugations", "Les conjugaisons et les abréviations ne sont pas acceptées"},
        HelpFact{"missingWordsCanBeAdded", "il est possible de rajouter des mots manquants éventuels"},
        HelpFact{"secondLetter", "il est possible de bénéficier de 2 lettres dans un mot recherché"},
        HelpFact{"timePerWord", "limiter le temps à 10 secondes ou plus pour trouver un mot."},
        HelpFact{"optionsInEveryMode", "CES OPTIONS SONT DISPONIBLES DANS TOUS LES MODES DE JEU."},
        HelpFact{"onePlayerUntimed", "* Mode 1 joueur : Il n'y a pas de temps limite."},
        HelpFact{"twoPlayersTakingTurns", "* Mode 2 joueurs : L'un propose un mot jusqu'à ce qu'il le trouve"},
        HelpFact{"twoPlayersSharing", "* Mode 2 joueurs simultanés : Chaque joueur, l'un après l'autre, propose un "
                                      "mot dans une même grille"},
        HelpFact{"superPartie", "- SUPER PARTIE : Elle se joue à un joueur en un temps et un nombre de mots "
                                "limités par le joueur"},
        HelpFact{"results", "permet d'enregistrer ou de supprimer les scores de chaque partie."},
        HelpFact{"accentedLetters", "Les lettres accentuées comptent comme leur lettre simple"},
        HelpFact{"helpKey", "F1 : afficher ou cacher l'aide"},
        HelpFact{"newGameKeys", "F2 ou Ctrl+N : commencer une partie"},
        HelpFact{"quitKey", "Ctrl+Q : quitter le jeu"},
        HelpFact{"fullScreenKey", "F11 : plein écran ou fenêtre"},
        HelpFact{"escapeKey", "Échap : fermer le panneau du dessus, comme son bouton Ok"},
        HelpFact{"screenKeyboard", "Clavier à l'écran : un clic sur une lettre la tape."},
        HelpFact{"dailyKeys", "F3 : mot du jour ; F4 : statistiques ; Ctrl+C : copier le résultat"},
        HelpFact{"dailyWord", "chaque jour un mot de 6 à 9 lettres, le même pour tous, en six essais"},
        HelpFact{"dailyOnce", "Une fois joué, F3 montre son résultat jusqu'à minuit ; une grille arrêtée ou fermée compte comme perdue."},
        HelpFact{"statistics", "STATISTIQUES (F4, ou Voir Scores) : le mot du jour et les grilles de 5 à 10 lettres de chaque joueur."},
        HelpFact{"refusedRowsInTheResult", "un mot refusé donne une ligne toute bleue."},
        HelpFact{"backspaceKey", "Retour arrière : effacer la dernière lettre tapée"},
        HelpFact{"rareWords", "Mots rares : le mot à trouver peut être n'importe quel mot du dictionnaire"},
        HelpFact{"lightLetters", "Lettres claires : les lettres sur fond bleu s'écrivent en blanc."},
        HelpFact{"addingWords", "avec « Permettre ajout de mots pendant le jeu », un mot inconnu peut y être ajouté"},
        HelpFact{"refusedWord", "Un mot refusé s'écrit en minuscules, et la raison s'affiche sous la grille."},
        HelpFact{"resultsNewestFirst", "Voir Scores : les parties les plus récentes en premier"},
        HelpFact{"pause", "Pause : quand la fenêtre du jeu passe à l'arrière-plan, la partie s'arrête"},
        HelpFact{"sharpBoard", "Sur un grand écran, la grille est dessinée à deux ou trois fois sa taille"}),
    [](const auto& info) { return std::string(info.param.name); });

// The window's shortcut table, as the help must name it.
struct WindowShortcuts : MainWindow {
    using MainWindow::shortcuts;
};

// Every shortcut the window answers and every check box of the options and dictionary panels is named on the
// help page: a key or an option added without a word in the help fails here.
TEST(HelpPage, NamesEveryShortcutAndEveryOption)
{
    const QString text = shownHelpText();
    for (const auto& shortcut : WindowShortcuts::shortcuts()) {
        QString name = QKeySequence(QKeyCombination(shortcut.modifiers, Qt::Key(shortcut.key)))
                           .toString(QKeySequence::PortableText);
        name.replace(QLatin1String("Esc"), QStringLiteral("Échap"));
        EXPECT_TRUE(text.contains(name + QLatin1String(" :")) || text.contains(name + QLatin1String(" ou ")))
            << name.toStdString();
    }
    FormRig rig;
    for (const char* panel : {"optionsPanel", "dictionaryPanel"})
        for (const QCheckBox* box : rig.get(panel)->findChildren<QCheckBox*>())
            EXPECT_TRUE(text.contains(box->text().trimmed())) << box->text().toStdString();
}

// The page does not wrap and has no horizontal scroll bar: a line wider than the page would be cut off.
TEST(HelpPage, EveryLineFitsTheWidthOfThePage)
{
    FormRig rig;
    auto* view = rig.get<QPlainTextEdit>("helpTextView");
    rig.form.panels().helpClicked();
    QApplication::processEvents();
    const qreal room = view->viewport()->width() - 2 * view->document()->documentMargin();
    QStringList cut;
    for (QTextBlock block = view->document()->firstBlock(); block.isValid(); block = block.next())
        if (block.layout() && block.layout()->lineCount() > 0 && block.layout()->lineAt(0).naturalTextWidth() > room)
            cut.append(block.text().simplified());
    EXPECT_EQ(cut, QStringList());
}

} // namespace
} // namespace peldo::testing
