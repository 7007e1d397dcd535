// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/game_events.h"

#include <QStringList>

namespace peldo {
namespace {

// Gives each kind its enumerator's name; "?" is reached only by a value outside the listed kinds.
const char* kindName(GameEventKind kind)
{
    switch (kind) {
    case GameEventKind::GameStarted: return "GameStarted";
    case GameEventKind::GridStarted: return "GridStarted";
    case GameEventKind::LetterTyped: return "LetterTyped";
    case GameEventKind::LetterErased: return "LetterErased";
    case GameEventKind::RowSubmitted: return "RowSubmitted";
    case GameEventKind::CellRevealed: return "CellRevealed";
    case GameEventKind::RowRevealed: return "RowRevealed";
    case GameEventKind::GridEnded: return "GridEnded";
    case GameEventKind::TurnPassed: return "TurnPassed";
    case GameEventKind::ScoresChanged: return "ScoresChanged";
    case GameEventKind::GameEnded: return "GameEnded";
    case GameEventKind::TimeLeft: return "TimeLeft";
    }
    return "?";
}

// One letter per mark: R for right place, Y for misplaced, and N for any other mark, Absent
// included.
char markLetter(CellResult mark)
{
    return mark == CellResult::RightPlace ? 'R' : mark == CellResult::Misplaced ? 'Y' : 'N';
}

// Names a refusal for the line; None reads "accepted".
const char* refusalName(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None: return "accepted";
    case Refusal::NotInDictionary: return "not-in-dictionary";
    case Refusal::WrongFirstLetter: return "wrong-first-letter";
    case Refusal::TimeRanOut: return "time-ran-out";
    }
    return "?";
}

// Wraps the letters in double quotes, so blanks in a row or in the given letters stay visible.
QString quoted(const QByteArray& letters) { return QLatin1Char('"') + QString::fromLatin1(letters) + QLatin1Char('"'); }

} // namespace

// Starts with the kind's name, appends key=value parts for that kind and the day's number last,
// then joins them with single spaces; e.g. TurnPassed for player 2 on day 12 gives: TurnPassed
// player=2 daily=12.
QString describe(const GameEvent& e)
{
    QStringList parts{QString::fromLatin1(kindName(e.kind))};
    auto add = [&parts](const char* key, const QString& value) {
        parts.append(QString::fromLatin1(key) + QLatin1Char('=') + value);
    };
    auto number = [](int n) { return QString::number(n); };
    switch (e.kind) {
    case GameEventKind::GameStarted:
        // SharingGrid, the only other value, reads "shared".
        add("players", QString::fromLatin1(e.options.players == Players::One           ? "one"
                                           : e.options.players == Players::TakingTurns ? "turns"
                                                                                       : "shared"));
        // Booleans print as 0 or 1 through the int lambda.
        add("timed", number(e.options.timed()));
        break;
    case GameEventKind::GridStarted:
        add("length", number(e.length));
        add("player", number(e.player));
        add("given", quoted(e.given));
        break;
    case GameEventKind::LetterTyped:
    case GameEventKind::LetterErased: add("typed", quoted(e.letters)); break;
    case GameEventKind::RowSubmitted:
        add("row", number(e.row));
        add("letters", quoted(e.letters));
        // The refusal is a bare word, not a key=value pair: RowSubmitted row=2 letters="ECOLE"
        // accepted.
        parts.append(QString::fromLatin1(refusalName(e.refusal)));
        break;
    case GameEventKind::CellRevealed:
        add("row", number(e.row));
        add("column", number(e.column));
        // A letter of 0 prints as a space, so the part stays one character long.
        add("letter", QString(QChar::fromLatin1(e.letter ? e.letter : ' ')));
        add("mark", QString(QChar::fromLatin1(markLetter(e.mark))));
        break;
    case GameEventKind::RowRevealed: {
        // The marks make one word, one letter per cell in order: RRYNN means two cells in the
        // right place, one misplaced, then two others.
        QString marks;
        for (CellResult mark : e.marks)
            marks += QChar::fromLatin1(markLetter(mark));
        add("row", number(e.row));
        add("letters", quoted(e.letters));
        add("marks", marks);
        break;
    }
    case GameEventKind::GridEnded:
        add("found", number(e.found));
        // The solution is written bare, unlike the quoted letters above.
        add("solution", QString::fromLatin1(e.solution));
        add("row", number(e.row));
        add("player", number(e.player));
        add("score", number(e.score));
        break;
    case GameEventKind::TurnPassed: add("player", number(e.player)); break;
    case GameEventKind::ScoresChanged:
        add("score1", number(e.score1));
        add("score2", number(e.score2));
        break;
    case GameEventKind::GameEnded:
        add("won", number(e.won));
        add("text", QLatin1Char('"') + e.text + QLatin1Char('"'));
        break;
    case GameEventKind::TimeLeft:
        // The key names the clock: word=5 for the per-word clock, game=30 for the game's clock.
        add(e.wordClock ? "word" : "game", number(e.seconds));
        break;
    }
    // Day 0 means no word of the day, and nothing is added.
    if (e.daily != 0)
        add("daily", number(e.daily));
    return parts.join(QLatin1Char(' '));
}

} // namespace peldo
