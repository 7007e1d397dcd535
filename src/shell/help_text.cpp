// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/help_text.h"

namespace peldo {

// Builds the help once, on the first call, as a function-local static, and returns that same list
// to every caller until the program ends; C++ makes the first initialisation thread-safe. Each
// string is one line of the help. An empty string is a blank line between sections. Leading tabs
// indent the continuation lines, so how they line up depends on the tab stops of whatever shows
// the text. Trailing spaces are kept as written. The lines name keys, options and panels only as
// text: nothing here binds a shortcut, so a line must be edited by hand whenever what it describes
// changes.
const QStringList& helpTextLines()
{
    // clang-format off
    static const QStringList lines = {
        QStringLiteral("QUILVANE PELDO est un jeu de lettres dont le principe consiste à trouver un mot allant de 5 à 10 lettres (au choix)."),
        QStringLiteral("Six tentatives sont offertes pour y parvenir. QUILVANE PELDO dispose d'un dictionnaire d'environ 70 000 mots."),
        QStringLiteral(""),
        QStringLiteral("Cela étant, ce mot doit être existant, et seuls sont admis le singulier/pluriel ; le masculin/féminin ; les participes"),
        QStringLiteral("passés et les participes présents. Les conjugaisons et les abréviations ne sont pas acceptées (il est possible "),
        QStringLiteral("de rajouter des mots manquants éventuels)."),
        QStringLiteral(""),
        QStringLiteral("Lorsqu'un mot valide est proposé par le joueur, alors les lettres placées correctement s'affichent dans une "),
        QStringLiteral("case rouge et les lettres mal placées dans un rond jaune. Les lettres ne figurant pas dans le mot recherché "),
        QStringLiteral("restent sur fond bleu."),
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral("QUILVANE PELDO propose 2 types de jeu :"),
        QStringLiteral(""),
        QStringLiteral("- EN POINTS : \t* Mode 1 joueur : Il n'y a pas de temps limite. Le joueur fixe un nombre de points à sa "),
        QStringLiteral("\t\t\t               convenance dans le menu OPTION sachant que chaque mot rapporte"),
        QStringLiteral("\t\t\t               50 points. Quand le joueur a atteint les points définis, la partie est gagnée."),
        QStringLiteral("\t\t* Mode 2 joueurs : L'un propose un mot jusqu'à ce qu'il le trouve ou alors passe la main à "),
        QStringLiteral("\t\t\t               l'autre joueur lorsque ce n'est pas le cas. Chacun dispose d'une grille pour"),
        QStringLiteral("\t\t\t               trouver le mot. Ceci dans le but d'atteindre les points définis par les joueurs"),
        QStringLiteral("\t\t\t               dans le menu OPTION et la partie est gagnée."),
        QStringLiteral("\t\t* Mode 2 joueurs simultanés : Chaque joueur, l'un après l'autre, propose un mot dans une même"),
        QStringLiteral("\t\t\t               grille jusqu'à ce qu'il y en ait un qui trouve. Ceci dans le but d'atteindre les "),
        QStringLiteral("\t\t\t               points définis par les joueurs dans le menu OPTION et la partie est gagnée."),
        QStringLiteral(""),
        QStringLiteral("- SUPER PARTIE : Elle se joue à un joueur en un temps et un nombre de mots limités par le joueur dans le menu "),
        QStringLiteral("\t               OPTION. Si le nombre de mots est trouvé avant la fin du temps escompté, la partie est gagnée."),
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral("À NOTER : Afin de rendre une partie plus facile, il est possible de bénéficier de 2 lettres dans un mot recherché,"),
        QStringLiteral("\t    et inversement de limiter le temps à 10 secondes ou plus pour trouver un mot. "),
        QStringLiteral("\t    CES OPTIONS SONT DISPONIBLES DANS TOUS LES MODES DE JEU."),
        QStringLiteral("\t    Enfin, QUILVANE PELDO permet d'enregistrer ou de supprimer les scores de chaque partie."),
        QStringLiteral(""),
        QStringLiteral(""),
        // The keyboard, after the rules.
        QStringLiteral("CLAVIER : Les lettres accentuées comptent comme leur lettre simple (é, è, ê, à, ç... donnent E, E, E, A, C)."),
        QStringLiteral("\t    F1 : afficher ou cacher l'aide"),
        QStringLiteral("\t    F2 ou Ctrl+N : commencer une partie"),
        QStringLiteral("\t    F3 : mot du jour ; F4 : statistiques ; Ctrl+C : copier le résultat des statistiques affichées"),
        QStringLiteral("\t    Ctrl+Q : quitter le jeu"),
        QStringLiteral("\t    F11 : plein écran ou fenêtre"),
        QStringLiteral("\t    Échap : fermer le panneau du dessus, comme son bouton Ok"),
        QStringLiteral("\t    Retour arrière : effacer la dernière lettre tapée"),
        QStringLiteral("\t    Tab et Maj+Tab : passer d'une commande à l'autre ; flèches : choisir dans un groupe"),
        QStringLiteral("\t    Pendant une partie, Entrée et Espace n'actionnent que le bouton choisi avec Tab ;"),
        QStringLiteral("\t    Stopper demande confirmation"),
        QStringLiteral("\t    F5 : lire la grille et les scores (lecteur d'écran) ; F6 : dire le temps restant (ou option Annoncer le temps)"),
        QStringLiteral("\t    Clavier à l'écran : un clic sur une lettre la tape. Chaque touche montre ce que la grille a révélé de sa lettre"),
        QStringLiteral("\t    (case rouge, rond jaune, ou bleu si elle est absente). On le cache dans les options, Paramètres du jeu."),
        QStringLiteral(""),
        QStringLiteral("MOT DU JOUR (F3) : chaque jour un mot de 6 à 9 lettres, le même pour tous, en six essais, sans les options de jeu."),
        QStringLiteral("\t    Une fois joué, F3 montre son résultat jusqu'à minuit ; une grille arrêtée ou fermée compte comme perdue."),
        QStringLiteral("\t    STATISTIQUES (F4, ou Voir Scores) : le mot du jour et les grilles de 5 à 10 lettres de chaque joueur."),
        QStringLiteral("\t    Le résultat copié montre vos essais en carrés, sans lettre : rouge bien placée, jaune mal placée,"),
        QStringLiteral("\t    bleu absente ; un mot refusé donne une ligne toute bleue."),
        // The options beyond the rules, and what the window does by itself.
        QStringLiteral(""),
        QStringLiteral("OPTIONS : \t* Mots rares : le mot à trouver peut être n'importe quel mot du dictionnaire, pas seulement"),
        QStringLiteral("\t\t  un mot courant."),
        QStringLiteral("\t\t* Lettres claires : les lettres sur fond bleu s'écrivent en blanc."),
        QStringLiteral("\t\t* Donner 2 lettres ; Limiter le temps par mot à ... secondes : voir « À NOTER » plus haut."),
        QStringLiteral("\t\t* Activer effets sonores ; Temps d'affichage des lettres : 1/4 ou 1/8 de seconde par lettre."),
        QStringLiteral("\t\t* Dictionnaire : avec « Permettre ajout de mots pendant le jeu », un mot inconnu peut y être"),
        QStringLiteral("\t\t  ajouté quand il est proposé ; « Supprimer mot » retire le mot choisi."),
        QStringLiteral("\t\t* Un mot refusé s'écrit en minuscules, et la raison s'affiche sous la grille."),
        QStringLiteral("\t\t* Voir Scores : les parties les plus récentes en premier ; « Sup. ligne » efface la ligne choisie."),
        QStringLiteral("\t\t* Pause : quand la fenêtre du jeu passe à l'arrière-plan, la partie s'arrête, la grille cachée."),
        QStringLiteral("\t\t* Sur un grand écran, la grille est dessinée à deux ou trois fois sa taille : elle reste nette."),
    };
    // clang-format on
    return lines;
}

// The whole help as one string, for a view that takes a single text rather than a list of lines.
// It is rebuilt from the shared list on every call, so callers get their own copy and can keep or
// change it freely.
QString helpText()
{
    // Puts one newline between neighbouring lines, none before the first and none after the last,
    // so an empty entry turns into an empty line. For example, {"a", "", "b"} joins to "a\n\nb",
    // which shows as a, a blank line, then b. Tabs inside the lines pass through unchanged.
    return helpTextLines().join(u'\n');
}

} // namespace peldo
