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

const std::vector<Row>& controls()
{
    // clang-format off
    static const std::vector<Row> rows = {
        // On the window's own surface: the board, the labels and the title.
        {"Ecran", K::Picture, nullptr, kBoardLeft, kBoardTop, kBoardWidth, kBoardHeight},
        // The letter keyboard, in the free band under the buttons and between the two names; just above the
        // board, so that the pause's cover hides it with the board. Shown by its option.
        {"letterKeys", K::LetterKeys, nullptr, 304, 667, 396, 69, "", F::CourierBold13, kSystem, kSystem, kHidden},
        {"Label1", K::Label, nullptr, 56, 440, 39, 13, "Label1", F::Window, kSystem, kSystem, kHidden},
        {"LabelGrille", K::ShadowLabel, nullptr, 744, 16, 66, 16, "Grille :", F::CourierBold13, kSystem, kSystem, kHidden},
        {"RxLabel2", K::ShadowLabel, nullptr, 37, 629, 212, 16, "Cliquez sur commencer", F::ArialBold12, kRed, kSystem, kFixedSize},
        {"RxLabel6", K::ShadowLabel, nullptr, 898, 48, 58, 15, "Grille :", F::Courier12, kSilver, kSystem, kHidden},
        {"RxGIFAnimator1", K::Animation, nullptr, 417, 0, 150, 41, "", F::Window, kSystem, kSystem, 0, "Cliquez pour afficher l'aide"},
        {"RxLabel4", K::ShadowLabel, nullptr, 898, 32, 58, 15, "", F::Courier12, kSilver},
        // Why the last word was refused: under the grid, above the buttons; hidden until a word is refused.
        {"refusalLine", K::ShadowLabel, nullptr, 40, 557, 944, 16, "", F::ArialBold12, kNavy, kSystem, kHidden | kFixedSize | kCentred},

        // The options panel.
        {"Panel1", K::Panel, nullptr, 250, 64, 487, 497, "", F::Window, kSystem, kYellow, kHidden},
        {"GroupBox2", K::GroupBox, "Panel1", 8, 14, 177, 105, "Nombre de joueurs "},
        {"RadioButton1", K::Radio, "GroupBox2", 8, 24, 113, 17, "Un joueur", F::Window, kSystem, kSystem, kChecked},
        {"RadioButton2", K::Radio, "GroupBox2", 8, 48, 113, 17, "Deux joueurs"},
        {"RadioButton3", K::Radio, "GroupBox2", 8, 71, 161, 17, "Deux joueurs simultanés"},
        {"GroupBox3", K::GroupBox, "Panel1", 192, 14, 281, 105, "Taille de la grille "},
        {"RadioButton8", K::Radio, "GroupBox3", 8, 23, 161, 17, "Mots de 5 lettres"},
        {"RadioButton9", K::Radio, "GroupBox3", 8, 47, 161, 12, "Mots de 6 lettres", F::Window, kSystem, kSystem, kChecked},
        {"RadioButton10", K::Radio, "GroupBox3", 8, 66, 161, 17, "Mots de 7 lettres"},
        {"RadioButton11", K::Radio, "GroupBox3", 128, 24, 141, 16, "Mots de 8 lettres"},
        {"RadioButton12", K::Radio, "GroupBox3", 128, 47, 135, 14, "Mots de 9 lettres"},
        {"RadioButton13", K::Radio, "GroupBox3", 128, 67, 137, 17, "Mots de 10 lettres"},
        {"GroupBox1", K::GroupBox, "Panel1", 8, 136, 465, 97, "Type de partie "},
        {"RadioButton4", K::Radio, "GroupBox1", 8, 27, 113, 17, "En points ", F::ArialBlack13, kRed, kSystem, kChecked},
        {"RadioButton5", K::Radio, "GroupBox1", 193, 28, 145, 17, "Super Partie", F::ArialBlack13, kRed},
        {"SpinEdit2", K::Spin, "GroupBox1", 9, 59, 65, 22},
        {"Label4", K::Label, "GroupBox1", 87, 66, 36, 13, "Points"},
        {"SpinEdit1", K::Spin, "GroupBox1", 193, 59, 58, 22},
        {"Label7", K::Label, "GroupBox1", 257, 67, 28, 13, "Mots"},
        {"SpinEdit4", K::Spin, "GroupBox1", 296, 59, 58, 22},
        {"Label3", K::Label, "GroupBox1", 360, 66, 45, 13, "Minutes"},
        {"GroupBox4", K::GroupBox, "Panel1", 8, 248, 465, 81, "Options de jeu "},
        {"CheckBox3", K::Check, "GroupBox4", 9, 26, 169, 18, "Donner 2 lettres"},
        {"CheckBox5", K::Check, "GroupBox4", 9, 50, 169, 18, "Mots rares"},
        {"CheckBox1", K::Check, "GroupBox4", 191, 24, 169, 18, "Limiter le temps par mot à"},
        {"SpinEdit3", K::Spin, "GroupBox4", 190, 47, 64, 22},
        {"Label2", K::Label, "GroupBox4", 263, 55, 61, 13, " Secondes"},
        // The clocks' thresholds said aloud: right of the seconds per word, clear of the limit's caption above.
        {"announceTime", K::Check, "GroupBox4", 334, 50, 125, 18, "Annoncer le temps"},
        {"GroupBox5", K::GroupBox, "Panel1", 8, 336, 464, 105, "Paramètres du jeu "},
        {"CheckBox4", K::Check, "GroupBox5", 10, 24, 157, 17, "Activer effets sonores", F::Window, kSystem, kSystem, kChecked},
        // Letters on navy drawn light, for contrast: in the free space right of the sound switch.
        {"lightLetters", K::Check, "GroupBox5", 180, 24, 118, 17, "Lettres claires"},
        // The letter keyboard under the buttons: below "Lettres claires", in line with the reveal time's caption.
        {"screenKeyboard", K::Check, "GroupBox5", 180, 56, 125, 17, "Clavier à l'écran", F::Window, kSystem, kSystem, kChecked},
        {"Label6", K::Label, "GroupBox5", 9, 58, 168, 13, "Temps d'affichage des lettres"},
        {"RadioButton6", K::Radio, "GroupBox5", 9, 82, 129, 16, "1/4 de seconde"},
        {"RadioButton7", K::Radio, "GroupBox5", 137, 82, 113, 17, "1/8 de seconde", F::Window, kSystem, kSystem, kChecked},
        {"Label8", K::Label, "GroupBox5", 311, 14, 108, 13, "Nom du 1er Joueur"},
        {"Edit1", K::Edit, "GroupBox5", 309, 32, 130, 21, "JOUEUR 1", F::Window, kRed, kBlack},
        {"Label9", K::Label, "GroupBox5", 311, 59, 111, 13, "Nom du 2nd Joueur"},
        {"Edit2", K::Edit, "GroupBox5", 309, 76, 130, 21, "JOUEUR 2", F::Window, kRed, kBlack},
        {"GradBtn4", K::Button, "Panel1", 199, 455, 107, 34, "Ok"},

        // The help panel.
        {"Panel4", K::Panel, nullptr, 152, 96, 693, 465, "", F::Window, kNavy, kYellow, kHidden},
        {"RichEdit1", K::RichText, "Panel4", 10, 16, 673, 393, "", F::Window, kBlack, kYellow, kReadOnly},
        {"GradBtn12", K::Button, "Panel4", 284, 417, 103, 40, "Ok"},

        // The results panel.
        {"Panel3", K::Panel, nullptr, 200, 284, 617, 277, "", F::Window, kSystem, kYellow, kHidden},
        {"Label5", K::Label, "Panel3", 191, 10, 100, 13, "Meilleurs scores :"},
        {"ListBox3", K::SortedList, "Panel3", 24, 32, 561, 209, "", F::Window, kBlue, kTooltipBase},
        {"GradBtn8", K::Button, "Panel3", 201, 245, 96, 25, "Ok"},
        {"GradBtn10", K::Button, "Panel3", 323, 245, 96, 25, "Sup. ligne"},
        {"showStatistics", K::Button, "Panel3", 445, 245, 96, 25, "Statistiques"},

        // The dictionary panel.
        {"Panel2", K::Panel, nullptr, 352, 320, 289, 241, "", F::Window, kSystem, kYellow, kHidden},
        {"ListBox2", K::SortedList, "Panel2", 24, 16, 225, 137},
        {"GradBtn5", K::Button, "Panel2", 25, 160, 96, 30, "Ok"},
        {"GradBtn6", K::Button, "Panel2", 153, 160, 96, 30, "Supprimer mot"},
        {"CheckBox2", K::Check, "Panel2", 24, 200, 249, 17, "Permettre ajout de mots pendant le jeu"},
        {"Label10", K::Label, "Panel2", 25, 221, 72, 13, "Le dictionnaire ", F::WindowRegular},

        // The message panel.
        {"qvlPanel1", K::TexturedPanel, nullptr, 280, 240, 452, 101},
        {"RxLabel3", K::ShadowLabel, "qvlPanel1", 176, 16, 88, 13, "Fin de la partie", F::Window, kSystem, kSystem, kCentred},
        {"RxLabel1", K::ShadowLabel, "qvlPanel1", 16, 32, 417, 13, "Cliquez sur commencer", F::WindowRegular, kSystem, kSystem, kFixedSize | kCentred | kWordWrap},
        {"GradBtn3", K::Button, "qvlPanel1", 172, 54, 105, 30, "Ok"},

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
        {"TpsGlobal", K::Bar, nullptr, 36, 84, 16, 320, "", F::Window, kSystem, kSystem, 0, "Temps global de la partie"},
        {"tps", K::Bar, nullptr, 955, 84, 17, 324, "", F::Window, kSystem, kSystem, 0, "Temps par mot"},
        {"GradBtn1", K::Button, nullptr, 451, 578, 105, 40, "Options de jeu"},
        {"GradBtn2", K::Button, nullptr, 556, 578, 103, 40, "Quitter"},
        {"nom1", K::Edit, nullptr, 39, 665, 171, 21, "", F::Window, kRed, kBlack, kReadOnly},
        {"nom2", K::Edit, nullptr, 809, 671, 160, 21, "", F::Window, kRed, kBlack, kReadOnly},
        // The scores: 58 wide rather than the 49 drawn for the desktop's narrower face, so "2000 PTS" shows whole.
        {"S2", K::Edit, nullptr, 920, 495, 58, 21, "0", F::WindowRegular, kRed, kBlack, kReadOnly, "Score joueur 2"},
        {"S1", K::Edit, nullptr, 35, 484, 58, 21, "0", F::WindowRegular, kRed, kBlack, kReadOnly, "Score joueur 1"},
        {"GradBtn7", K::Button, nullptr, 532, 619, 103, 41, "Dictionnaire"},
        {"GradBtn9", K::Button, nullptr, 373, 619, 104, 41, "Voir Scores"},
        {"button1", K::Button, nullptr, 345, 578, 105, 40, "Commencer"},
        // The word of the day, left of the block that "Commencer" starts, on the picture's free space.
        {"dailyButton", K::Button, nullptr, 230, 578, 105, 40, "Mot du jour"},
        {"GradBtn13", K::Button, nullptr, 477, 620, 55, 40, "Aide"},
    };
    // clang-format on
    return rows;
}

const std::vector<NameRow>& accessibleNames()
{
    // clang-format off
    static const std::vector<NameRow> rows = {
        {"Ecran", "Grille"},
        {"Panel1", "Options de jeu"}, {"Panel4", "Aide"}, {"Panel3", "Meilleurs scores"},
        {"Panel2", "Dictionnaire"}, {"qvlPanel1", "Message"},
        {"SpinEdit2", "Points"}, {"SpinEdit1", "Mots"}, {"SpinEdit4", "Minutes"}, {"SpinEdit3", "Secondes"},
        {"Edit1", "Nom du 1er joueur"}, {"Edit2", "Nom du 2nd joueur"},
        {"RichEdit1", "Aide"}, {"ListBox3", "Meilleurs scores"}, {"ListBox2", "Mots ajoutés au dictionnaire"},
        {"statsPanel", "Statistiques"}, {"statsChart", "Répartition des essais"},
        {"statsPrevious", "Statistiques précédentes"}, {"statsNext", "Statistiques suivantes"},
        {"TpsGlobal", "Temps global de la partie"}, {"tps", "Temps par mot"}, {"letterKeys", "Clavier à l'écran"},
        {"nom1", "Nom du joueur 1"}, {"nom2", "Nom du joueur 2"},
        {"S1", "Score joueur 1"}, {"S2", "Score joueur 2"},
    };
    // clang-format on
    return rows;
}

const std::vector<SpinRow>& spinFields()
{
    static const std::vector<SpinRow> rows = {
        {"SpinEdit2", 100, 2000, 50, 100}, // points target
        {"SpinEdit1", 2, 30, 1, 10},       // word target
        {"SpinEdit4", 1, 30, 1, 5},        // minutes
        {"SpinEdit3", 4, 60, 1, 10},       // seconds per word
    };
    return rows;
}

const std::vector<BarRow>& bars()
{
    static const std::vector<BarRow> rows = {{"TpsGlobal", 1, 100, 100, 0}, {"tps", 1, 10, 10, 3}};
    return rows;
}

const std::vector<EditRow>& edits()
{
    static const std::vector<EditRow> rows = {{"Edit1", 15}, {"Edit2", 15}, {"nom1", 15},
                                              {"nom2", 15},  {"S1", 18},    {"S2", 18}};
    return rows;
}

const std::vector<ShadowRow>& shadows()
{
    static const std::vector<ShadowRow> rows = {{"RxLabel2", kOlive, 1}, {"RxLabel1", kSystem, 2}};
    return rows;
}

const std::vector<TimerRow>& timers()
{
    // The reveal tick (its interval is set again at each start) and the two one-second clocks.
    static const std::vector<TimerRow> rows = {{"Timer1", 250}, {"horloge", 1000}, {"Timer2", 1000}};
    return rows;
}

const Row* findRow(const char* name)
{
    for (const Row& row : controls())
        if (std::strcmp(row.name, name) == 0)
            return &row;
    return nullptr;
}

const std::vector<const char*>& tabOrder()
{
    static const std::vector<const char*> order = {
        "Panel1", "GradBtn1", "GradBtn2", "GradBtn9", "GradBtn7", "nom1",    "nom2",      "S2",
        "S1",     "Panel2",   "Panel3",   "qvlPanel1", "statsPanel", "Panel4", "dailyButton", "button1", "GradBtn13",
    };
    return order;
}

} // namespace peldo::layout
