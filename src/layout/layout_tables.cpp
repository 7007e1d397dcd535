// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's layout: every control with its place, caption, font, colours and starting state.
#include "layout/layout_tables.h"

#include "grid/geometry.h"

#include <cstring>

namespace peldo::layout {
namespace {

using K = Kind;
using F = FontRole;

} // namespace

// Built once, on the first call, as a function-local static and returned by reference after, so
// row pointers stay valid for the program's life. Left and top are relative to the parent:
// "onePlayer" at 8,24 sits in "playersGroup" at 8,14, inside "optionsPanel" at 250,64, so it lands
// at 266,102 in the window. Fields left out take Row's defaults: "pointsField" gets an empty
// caption, the window font, system colours, no flags and no hint. Flags are OR-ed bits:
// "refusalLine" has kHidden | kFixedSize | kCentred, 1 + 8 + 16 = 25.
const std::vector<Row>& controls()
{
    // clang-format off
    static const std::vector<Row> rows = {
        // On the window's own surface: the board, the labels and the title.
        {"boardPicture", K::Picture, nullptr, kBoardLeft, kBoardTop, kBoardWidth, kBoardHeight},
        // The letter keyboard, in the free band under the buttons and between the two names; just above the
        // board, so that the pause's cover hides it with the board. Shown by its option.
        {"letterKeys", K::LetterKeys, nullptr, 304, 667, 396, 69, "", F::CourierBold13, kSystem, kSystem, kHidden},
        {"wordCountLabel", K::Label, nullptr, 56, 440, 39, 13, "Label1", F::Window, kSystem, kSystem, kHidden},
        {"gridLabel", K::ShadowLabel, nullptr, 744, 16, 66, 16, "Grille :", F::CourierBold13, kSystem, kSystem, kHidden},
        {"turnLabel", K::ShadowLabel, nullptr, 37, 629, 212, 16, "Cliquez sur commencer", F::ArialBold12, kRed, kSystem, kFixedSize},
        {"secondsLabel", K::ShadowLabel, nullptr, 898, 48, 58, 15, "Grille :", F::Courier12, kSilver, kSystem, kHidden},
        {"titleAnimation", K::Animation, nullptr, 417, 0, 150, 41, "", F::Window, kSystem, kSystem, 0, "Cliquez pour afficher l'aide"},
        {"versionLabel", K::ShadowLabel, nullptr, 898, 32, 58, 15, "", F::Courier12, kSilver},
        // Why the last word was refused: under the grid, above the buttons; hidden until a word is refused.
        {"refusalLine", K::ShadowLabel, nullptr, 40, 557, 944, 16, "", F::ArialBold12, kNavy, kSystem, kHidden | kFixedSize | kCentred},

        // The options panel.
        {"optionsPanel", K::Panel, nullptr, 250, 64, 487, 497, "", F::Window, kSystem, kYellow, kHidden},
        {"playersGroup", K::GroupBox, "optionsPanel", 8, 14, 177, 105, "Nombre de joueurs "},
        {"onePlayer", K::Radio, "playersGroup", 8, 24, 113, 17, "Un joueur", F::Window, kSystem, kSystem, kChecked},
        {"playersTakingTurns", K::Radio, "playersGroup", 8, 48, 113, 17, "Deux joueurs"},
        {"playersSharingGrid", K::Radio, "playersGroup", 8, 71, 161, 17, "Deux joueurs simultanés"},
        {"lengthGroup", K::GroupBox, "optionsPanel", 192, 14, 281, 105, "Taille de la grille "},
        {"length5", K::Radio, "lengthGroup", 8, 23, 161, 17, "Mots de 5 lettres"},
        {"length6", K::Radio, "lengthGroup", 8, 47, 161, 12, "Mots de 6 lettres", F::Window, kSystem, kSystem, kChecked},
        {"length7", K::Radio, "lengthGroup", 8, 66, 161, 17, "Mots de 7 lettres"},
        {"length8", K::Radio, "lengthGroup", 128, 24, 141, 16, "Mots de 8 lettres"},
        {"length9", K::Radio, "lengthGroup", 128, 47, 135, 14, "Mots de 9 lettres"},
        {"length10", K::Radio, "lengthGroup", 128, 67, 137, 17, "Mots de 10 lettres"},
        {"gameTypeGroup", K::GroupBox, "optionsPanel", 8, 136, 465, 97, "Type de partie "},
        {"pointsGame", K::Radio, "gameTypeGroup", 8, 27, 113, 17, "En points ", F::ArialBlack13, kRed, kSystem, kChecked},
        {"timedGame", K::Radio, "gameTypeGroup", 193, 28, 145, 17, "Super Partie", F::ArialBlack13, kRed},
        {"pointsField", K::Spin, "gameTypeGroup", 9, 59, 65, 22},
        {"pointsCaption", K::Label, "gameTypeGroup", 87, 66, 36, 13, "Points"},
        {"wordsField", K::Spin, "gameTypeGroup", 193, 59, 58, 22},
        {"wordsCaption", K::Label, "gameTypeGroup", 257, 67, 28, 13, "Mots"},
        {"minutesField", K::Spin, "gameTypeGroup", 296, 59, 58, 22},
        {"minutesCaption", K::Label, "gameTypeGroup", 360, 66, 45, 13, "Minutes"},
        {"gameOptionsGroup", K::GroupBox, "optionsPanel", 8, 248, 465, 81, "Options de jeu "},
        {"secondLetterBox", K::Check, "gameOptionsGroup", 9, 26, 169, 18, "Donner 2 lettres"},
        {"rareWordsBox", K::Check, "gameOptionsGroup", 9, 50, 169, 18, "Mots rares"},
        {"wordTimeLimitBox", K::Check, "gameOptionsGroup", 191, 24, 169, 18, "Limiter le temps par mot à"},
        {"secondsField", K::Spin, "gameOptionsGroup", 190, 47, 64, 22},
        {"secondsCaption", K::Label, "gameOptionsGroup", 263, 55, 61, 13, " Secondes"},
        // The clocks' thresholds said aloud: right of the seconds per word, clear of the limit's caption above.
        {"announceTime", K::Check, "gameOptionsGroup", 334, 50, 125, 18, "Annoncer le temps"},
        {"settingsGroup", K::GroupBox, "optionsPanel", 8, 336, 464, 105, "Paramètres du jeu "},
        {"soundBox", K::Check, "settingsGroup", 10, 24, 157, 17, "Activer effets sonores", F::Window, kSystem, kSystem, kChecked},
        // Letters on navy drawn light, for contrast: in the free space right of the sound switch.
        {"lightLetters", K::Check, "settingsGroup", 180, 24, 118, 17, "Lettres claires"},
        // The letter keyboard under the buttons: below "Lettres claires", in line with the reveal time's caption.
        {"screenKeyboard", K::Check, "settingsGroup", 180, 56, 125, 17, "Clavier à l'écran", F::Window, kSystem, kSystem, kChecked},
        {"revealSpeedCaption", K::Label, "settingsGroup", 9, 58, 168, 13, "Temps d'affichage des lettres"},
        {"slowReveal", K::Radio, "settingsGroup", 9, 82, 129, 16, "1/4 de seconde"},
        {"fastReveal", K::Radio, "settingsGroup", 137, 82, 113, 17, "1/8 de seconde", F::Window, kSystem, kSystem, kChecked},
        {"name1Caption", K::Label, "settingsGroup", 311, 14, 108, 13, "Nom du 1er Joueur"},
        {"nameField1", K::Edit, "settingsGroup", 309, 32, 130, 21, "JOUEUR 1", F::Window, kRed, kBlack},
        {"name2Caption", K::Label, "settingsGroup", 311, 59, 111, 13, "Nom du 2nd Joueur"},
        {"nameField2", K::Edit, "settingsGroup", 309, 76, 130, 21, "JOUEUR 2", F::Window, kRed, kBlack},
        {"optionsOkButton", K::Button, "optionsPanel", 199, 455, 107, 34, "Ok"},

        // The help panel.
        {"helpPanel", K::Panel, nullptr, 152, 96, 693, 465, "", F::Window, kNavy, kYellow, kHidden},
        {"helpTextView", K::RichText, "helpPanel", 10, 16, 673, 393, "", F::Window, kBlack, kYellow, kReadOnly},
        {"helpOkButton", K::Button, "helpPanel", 284, 417, 103, 40, "Ok"},

        // The results panel.
        {"resultsPanel", K::Panel, nullptr, 200, 284, 617, 277, "", F::Window, kSystem, kYellow, kHidden},
        {"resultsCaption", K::Label, "resultsPanel", 191, 10, 100, 13, "Meilleurs scores :"},
        {"resultsList", K::SortedList, "resultsPanel", 24, 32, 561, 209, "", F::Window, kBlue, kTooltipBase},
        {"resultsOkButton", K::Button, "resultsPanel", 201, 245, 96, 25, "Ok"},
        {"deleteResultButton", K::Button, "resultsPanel", 323, 245, 96, 25, "Sup. ligne"},
        {"showStatistics", K::Button, "resultsPanel", 445, 245, 96, 25, "Statistiques"},

        // The dictionary panel.
        {"dictionaryPanel", K::Panel, nullptr, 352, 320, 289, 241, "", F::Window, kSystem, kYellow, kHidden},
        {"addedWordsList", K::SortedList, "dictionaryPanel", 24, 16, 225, 137},
        {"dictionaryOkButton", K::Button, "dictionaryPanel", 25, 160, 96, 30, "Ok"},
        {"deleteWordButton", K::Button, "dictionaryPanel", 153, 160, 96, 30, "Supprimer mot"},
        {"addWordsBox", K::Check, "dictionaryPanel", 24, 200, 249, 17, "Permettre ajout de mots pendant le jeu"},
        {"dictionarySizeLabel", K::Label, "dictionaryPanel", 25, 221, 72, 13, "Le dictionnaire ", F::WindowRegular},

        // The message panel.
        {"messagePanel", K::TexturedPanel, nullptr, 280, 240, 452, 101},
        {"messageTitle", K::ShadowLabel, "messagePanel", 176, 16, 88, 13, "Fin de la partie", F::Window, kSystem, kSystem, kCentred},
        {"messageText", K::ShadowLabel, "messagePanel", 16, 32, 417, 13, "Cliquez sur commencer", F::WindowRegular, kSystem, kSystem, kFixedSize | kCentred | kWordWrap},
        {"messageOkButton", K::Button, "messagePanel", 172, 54, 105, 30, "Ok"},

        // The statistics panel: the word of the day just played (or the grids chosen with the arrows), the
        // figures, the tries as bars, and the result to share.
        {"statsPanel", K::TexturedPanel, nullptr, 286, 90, 452, 380, "", F::Window, kSystem, kSystem, kHidden},
        {"statsTitle", K::ShadowLabel, "statsPanel", 12, 12, 428, 18, "Statistiques", F::ArialBlack13, kRed, kSystem, kFixedSize | kCentred},
        {"statsWord", K::ShadowLabel, "statsPanel", 12, 34, 428, 16, "", F::ArialBold12, kSystem, kSystem, kFixedSize | kCentred},
        {"statsPrevious", K::Button, "statsPanel", 20, 56, 26, 22, "<"},
        {"statsCategory", K::ShadowLabel, "statsPanel", 52, 60, 348, 14, "Mot du jour", F::Window, kNavy, kSystem, kFixedSize | kCentred},
        {"statsNext", K::Button, "statsPanel", 406, 56, 26, 22, ">"},
        {"statsPlayed", K::ShadowLabel, "statsPanel", 20, 90, 103, 18, "0", F::ArialBlack13, kRed, kSystem, kFixedSize | kCentred},
        {"statsPercent", K::ShadowLabel, "statsPanel", 123, 90, 103, 18, "0", F::ArialBlack13, kRed, kSystem, kFixedSize | kCentred},
        {"statsStreak", K::ShadowLabel, "statsPanel", 226, 90, 103, 18, "0", F::ArialBlack13, kRed, kSystem, kFixedSize | kCentred},
        {"statsBest", K::ShadowLabel, "statsPanel", 329, 90, 103, 18, "0", F::ArialBlack13, kRed, kSystem, kFixedSize | kCentred},
        {"statsPlayedCaption", K::ShadowLabel, "statsPanel", 20, 110, 103, 14, "Parties", F::Window, kSystem, kSystem, kFixedSize | kCentred},
        {"statsPercentCaption", K::ShadowLabel, "statsPanel", 123, 110, 103, 14, "% trouvés", F::Window, kSystem, kSystem, kFixedSize | kCentred},
        {"statsStreakCaption", K::ShadowLabel, "statsPanel", 226, 110, 103, 14, "Série en cours", F::Window, kSystem, kSystem, kFixedSize | kCentred},
        {"statsBestCaption", K::ShadowLabel, "statsPanel", 329, 110, 103, 14, "Meilleure série", F::Window, kSystem, kSystem, kFixedSize | kCentred},
        {"statsLost", K::ShadowLabel, "statsPanel", 12, 130, 428, 14, "", F::Window, kNavy, kSystem, kFixedSize | kCentred},
        {"statsChartCaption", K::ShadowLabel, "statsPanel", 12, 152, 428, 14, "Répartition des essais", F::Window, kSystem, kSystem, kFixedSize | kCentred},
        {"statsChart", K::Chart, "statsPanel", 30, 170, 392, 132},
        {"statsCopied", K::ShadowLabel, "statsPanel", 12, 308, 428, 14, "Résultat copié dans le presse-papiers",
         F::Window, kNavy, kSystem, kFixedSize | kCentred | kHidden},
        {"statsCopy", K::Button, "statsPanel", 96, 330, 140, 34, "Copier le résultat"},
        {"statsOk", K::Button, "statsPanel", 246, 330, 110, 34, "Ok"},

        // Time bars, buttons and fields, above every panel.
        {"gameTimeBar", K::Bar, nullptr, 36, 84, 16, 320, "", F::Window, kSystem, kSystem, 0, "Temps global de la partie"},
        {"wordTimeBar", K::Bar, nullptr, 955, 84, 17, 324, "", F::Window, kSystem, kSystem, 0, "Temps par mot"},
        {"optionsButton", K::Button, nullptr, 451, 578, 105, 40, "Options de jeu"},
        {"quitButton", K::Button, nullptr, 556, 578, 103, 40, "Quitter"},
        {"player1Name", K::Edit, nullptr, 39, 665, 171, 21, "", F::Window, kRed, kBlack, kReadOnly},
        {"player2Name", K::Edit, nullptr, 809, 671, 160, 21, "", F::Window, kRed, kBlack, kReadOnly},
        // The scores: 58 wide rather than the 49 drawn for the desktop's narrower face, so "2000 PTS" shows whole.
        {"score2Field", K::Edit, nullptr, 920, 495, 58, 21, "0", F::WindowRegular, kRed, kBlack, kReadOnly, "Score joueur 2"},
        {"score1Field", K::Edit, nullptr, 35, 484, 58, 21, "0", F::WindowRegular, kRed, kBlack, kReadOnly, "Score joueur 1"},
        {"dictionaryButton", K::Button, nullptr, 532, 619, 103, 41, "Dictionnaire"},
        {"scoresButton", K::Button, nullptr, 373, 619, 104, 41, "Voir Scores"},
        {"startButton", K::Button, nullptr, 345, 578, 105, 40, "Commencer"},
        // The word of the day, left of the block that "Commencer" starts, on the picture's free space.
        {"dailyButton", K::Button, nullptr, 230, 578, 105, 40, "Mot du jour"},
        {"helpButton", K::Button, nullptr, 477, 620, 55, 40, "Aide"},
    };
    // clang-format on
    return rows;
}

// Keyed by the same names as the rows of controls(). It covers the panels, spin and edit fields,
// lists, bars, the chart, the letter keyboard and the arrow buttons, whose captions are empty, a
// starting value such as "0" or "JOUEUR 1", or an arrow such as "<", none of which names the
// control.
const std::vector<NameRow>& accessibleNames()
{
    // clang-format off
    static const std::vector<NameRow> rows = {
        {"boardPicture", "Grille"},
        {"optionsPanel", "Options de jeu"}, {"helpPanel", "Aide"}, {"resultsPanel", "Meilleurs scores"},
        {"dictionaryPanel", "Dictionnaire"}, {"messagePanel", "Message"},
        {"pointsField", "Points"}, {"wordsField", "Mots"}, {"minutesField", "Minutes"}, {"secondsField", "Secondes"},
        {"nameField1", "Nom du 1er joueur"}, {"nameField2", "Nom du 2nd joueur"},
        {"helpTextView", "Aide"}, {"resultsList", "Meilleurs scores"}, {"addedWordsList", "Mots ajoutés au dictionnaire"},
        {"statsPanel", "Statistiques"}, {"statsChart", "Répartition des essais"},
        {"statsPrevious", "Statistiques précédentes"}, {"statsNext", "Statistiques suivantes"},
        {"gameTimeBar", "Temps global de la partie"}, {"wordTimeBar", "Temps par mot"}, {"letterKeys", "Clavier à l'écran"},
        {"player1Name", "Nom du joueur 1"}, {"player2Name", "Nom du joueur 2"},
        {"score1Field", "Score joueur 1"}, {"score2Field", "Score joueur 2"},
    };
    // clang-format on
    return rows;
}

// The step each arrow click adds or takes away: 50 for the points target, so one click up from 200
// gives 250, and 1 for the words, minutes and seconds. Each name here is a Spin row of controls().
const std::vector<SpinRow>& spinFields()
{
    static const std::vector<SpinRow> rows = {
        {"pointsField", 50}, // points target
        {"wordsField", 1},   // word target
        {"minutesField", 1}, // minutes
        {"secondsField", 1}, // seconds per word
    };
    return rows;
}

// One row for each of the two Bar rows of controls(), matched by name.
const std::vector<BarRow>& bars()
{
    // Fields in BarRow's order, minimum, maximum, position, border: both bars start full, at their
    // maximum, the game bar at 100 on 1 to 100 and the word bar at 10 on 1 to 10, with a border of
    // 3 against the game bar's 0.
    static const std::vector<BarRow> rows = {{"gameTimeBar", 1, 100, 100, 0}, {"wordTimeBar", 1, 10, 10, 3}};
    return rows;
}

// The most characters each field lets be typed: 15 for the two name fields of the options and the
// two players' name boxes, 18 for the two score fields.
const std::vector<EditRow>& edits()
{
    // Four of these six are read-only rows in controls(): the two player names and the two scores.
    static const std::vector<EditRow> rows = {{"nameField1", 15}, {"nameField2", 15}, {"player1Name", 15},
                                              {"player2Name", 15},  {"score1Field", 18},    {"score2Field", 18}};
    return rows;
}

// Shadow colour and size for two of the shadowed labels.
const std::vector<ShadowRow>& shadows()
{
    // "turnLabel" gets an olive shadow of size 1; "messageText" gets kSystem, which ShadowRow
    // reads as the button-highlight colour, at size 2.
    static const std::vector<ShadowRow> rows = {{"turnLabel", kOlive, 1}, {"messageText", kSystem, 2}};
    return rows;
}

// Intervals are in milliseconds: 250 is the quarter second of the "slowReveal" caption, while the
// checked default is "fastReveal", an eighth, so the interval set at each start is the one that
// counts.
const std::vector<TimerRow>& timers()
{
    // The reveal tick (its interval is set again at each start) and the two one-second clocks.
    static const std::vector<TimerRow> rows = {{"revealTimer", 250}, {"gameClockTimer", 1000}, {"wordClockTimer", 1000}};
    return rows;
}

// Walks controls() in row order, comparing names with strcmp, and returns the first row that
// matches, as a pointer into the static table. Each call starts again from the top, so a name near
// the end, such as "helpButton", costs a pass over nearly every row. `name` must be a non-null,
// NUL-terminated string, since strcmp reads it.
const Row* findRow(const char* name)
{
    for (const Row& row : controls())
        if (std::strcmp(row.name, name) == 0)
            return &row;
    // An unknown name, or one differing only in case such as "StartButton", since strcmp is
    // case-sensitive, gives nullptr, which the caller must check before use.
    return nullptr;
}

// The keyboard's round through the window's top-level pieces: every entry names a row of
// controls() whose parent is the window, and a panel stands for its controls in row order, so
// "optionsPanel" first puts the options' controls before "optionsButton". Controls named neither
// directly nor through their panel, such as the board, the labels and the time bars, have no place
// in it.
const std::vector<const char*>& tabOrder()
{
    static const std::vector<const char*> order = {
        "optionsPanel", "optionsButton", "quitButton", "scoresButton", "dictionaryButton", "player1Name",    "player2Name",      "score2Field",
        "score1Field",     "dictionaryPanel",   "resultsPanel",   "messagePanel", "statsPanel", "helpPanel", "dailyButton", "startButton", "helpButton",
    };
    // The reference is const, so every caller walks the same single list and none can reorder it.
    return order;
}

} // namespace peldo::layout
