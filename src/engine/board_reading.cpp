// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/board_reading.h"

#include "engine/engine.h"
#include "grid/colours.h"
#include "grid/text.h"

#include <QStringList>

namespace peldo {
namespace {

// A blank cell reads "vide"; any other letter is read as its capital.
QString letterName(char letter)
{
    return letter == ' ' ? QStringLiteral("vide") : QString(QChar::fromLatin1(letter).toUpper());
}

QString resultName(CellResult result)
{
    switch (result) {
    case CellResult::RightPlace: return QStringLiteral("bien placé");
    case CellResult::Misplaced: return QStringLiteral("mal placé");
    case CellResult::Absent: return QStringLiteral("absent");
    }
    // Reached only for a value outside the three results; such a cell then has no result word.
    return {};
}

QString upper(const QByteArray& letters) { return QString::fromLatin1(letters).toUpper(); }

// With an accent table the solution is written in its display form, otherwise in plain capitals.
QString solutionText(const QByteArray& secret, const AccentTable* accents)
{
    return accents ? accents->display(secret) : upper(secret);
}

// "Ligne 2 : TENTER : T bien placé, E mal placé, ..." (a blank cell of a time-out reads "case vide").
QString rowText(const RevealedRow& row, bool revealing, const AccentTable* accents)
{
    const QString head = QStringLiteral("Ligne %1 : ").arg(row.row);
    // The solution row carries no per-cell results. Its letters are put in capitals first, so the
    // accent table gets the same form as the other rows.
    if (row.row == kSolutionRow)
        return QStringLiteral("Solution : ") + solutionText(upper(row.letters).toLatin1(), accents) + QLatin1Char('.');
    // A refused word has no results to tell, so only its letters are read.
    if (row.refused)
        return head + upper(row.letters) + QStringLiteral(", mot refusé.");
    // The row under reveal is not read cell by cell until every cell has its colour.
    if (revealing)
        return head + upper(row.letters) + QStringLiteral(", en cours.");
    QStringList cells;
    for (std::size_t i = 0; i < row.results.size(); ++i) {
        // letterAt counts from 1, so result i belongs to letter i + 1.
        const char letter = letterAt(row.letters, int(i) + 1);
        cells.append(letter == ' ' ? QStringLiteral("case vide")
                                   : letterName(letter) + QLatin1Char(' ') + resultName(row.results[i]));
    }
    // The word is read whole only when no cell is blank. A time-out row with gaps is read as its
    // cells alone.
    const QString word = row.letters.contains(' ') ? QString() : upper(row.letters) + QStringLiteral(" : ");
    return head + word + cells.join(QStringLiteral(", ")) + QLatin1Char('.');
}

// How a grid ended, in one sentence; empty while it is played.
QString endingText(const GridRecord& grid, const QString& lead, const AccentTable* accents)
{
    if (grid.outcome == GridOutcome::Found)
        return lead + QStringLiteral("mot trouvé, ") + solutionText(grid.secret, accents) + QLatin1Char('.');
    if (grid.outcome == GridOutcome::Lost)
        return lead + QStringLiteral("mot non trouvé, la solution était ") + solutionText(grid.secret, accents) +
               QLatin1Char('.');
    return {};
}

QString lettersList(const QStringList& letters) { return letters.join(QStringLiteral(", ")); }

} // namespace

// With no grid in play, only the last grid's ending is read. Otherwise the reading goes in order:
// the turn, the previous grid's ending, the word length and each row. It ends with the outcome or,
// while rows remain, the hints for the next row.
QString readBoard(const BoardScene& scene)
{
    const GameState& e = scene.state;
    const GridRecord& grid = scene.grid;
    QStringList parts;
    if (!scene.inPlay) {
        parts.append(QStringLiteral("Aucune grille en jeu."));
        const QString ending = endingText(grid, QStringLiteral("Dernière grille : "), scene.accents);
        if (!ending.isEmpty())
            parts.append(ending);
        return parts.join(QLatin1Char(' '));
    }

    if (!scene.turn.isEmpty())
        parts.append(scene.turn + QLatin1Char('.'));
    const QString before = endingText(scene.previous, QStringLiteral("Grille précédente : "), scene.accents);
    if (!before.isEmpty())
        parts.append(before);
    parts.append(QStringLiteral("Mot de %1 lettres.").arg(e.length));
    for (std::size_t i = 0; i < grid.rows.size(); ++i)
        parts.append(rowText(grid.rows[i], grid.revealing && i + 1 == grid.rows.size(), scene.accents));

    if (grid.outcome == GridOutcome::Found) {
        parts.append(QStringLiteral("Mot trouvé."));
    } else if (grid.outcome == GridOutcome::Lost) {
        parts.append(QStringLiteral("Mot non trouvé."));
    } else if (!grid.revealing && e.row < kSolutionRow - 1) {
        // Rows are left to play (after the sixth, the solution row follows).
        if (!scene.absentLetters.isEmpty()) {
            QStringList absent;
            for (char letter : scene.absentLetters)
                absent.append(letterName(letter));
            parts.append(QStringLiteral("Lettres absentes : ") + lettersList(absent) + QLatin1Char('.'));
        }
        QStringList known;
        // A known letter is told only where it equals the secret's letter at that place; every
        // other place reads "vide".
        for (int j = 1; j <= e.length; ++j) {
            const char letter = letterAt(e.knownLetters, j);
            known.append(letter != ' ' && letter == letterAt(e.secret, j) ? letterName(letter)
                                                                               : QStringLiteral("vide"));
        }
        // e.row counts the rows already played, so the row to play next is e.row + 1.
        parts.append(QStringLiteral("Ligne %1, lettres connues : ").arg(e.row + 1) + lettersList(known) +
                     QLatin1Char('.'));
        QStringList typed;
        for (char letter : e.typed)
            typed.append(letterName(letter));
        parts.append(typed.isEmpty() ? QStringLiteral("Aucune lettre tapée.")
                                     : QStringLiteral("Lettres tapées : ") + lettersList(typed) + QLatin1Char('.'));
    }
    return parts.join(QLatin1Char(' '));
}

QString Engine::boardReading() const
{
    // Outside a running game, or with a length outside the dictionary's range (such as 0 with no
    // grid), the board reads as having no grid in play.
    const bool inPlay = gameRunning() && m_state.length >= kMinWordLength && m_state.length <= kMaxWordLength;
    // The letter keyboard shows them; with it, the reading tells them too.
    const QByteArray absent = options().screenKeyboard ? m_letters.lettersIn(LetterState::Absent) : QByteArray();
    // The accent table is passed by address, so solutions in the reading are written as the game
    // displays them.
    return readBoard({m_state, m_grid, m_previousGrid, inPlay, m_turnText, absent,
                      &m_accents});
}

} // namespace peldo
