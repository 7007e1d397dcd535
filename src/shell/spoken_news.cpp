// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/spoken_news.h"

#include "engine/game_state.h"
#include "match/scoring.h"

namespace peldo {
namespace {

QString markName(CellResult mark)
{
    switch (mark) {
    case CellResult::RightPlace: return QStringLiteral("bien placé");
    case CellResult::Misplaced: return QStringLiteral("mal placé");
    case CellResult::Absent: return QStringLiteral("absent");
    }
    return {};
}

// The whole word in capitals, read as Latin-1.
QString letters(const QByteArray& word) { return QString::fromLatin1(word).toUpper(); }

// "0 point", "1 point", "50 points"; "1 mot", "2 mots".
QString counted(int n, const char* unit)
{
    // The "s" is added only above 1, so 0 and 1 stay singular: counted(0, "point") gives "0
    // point", counted(2, "mot") gives "2 mots".
    return QString::number(n) + QLatin1Char(' ') + QString::fromLatin1(unit) + (n > 1 ? QStringLiteral("s") : QString());
}

// "1re", "2e", "3e"...
QString ordinal(int n) { return QString::number(n) + (n == 1 ? QStringLiteral("re") : QStringLiteral("e")); }

// "Mot de 6 lettres, commence par T" (", 4e lettre R" for a second letter given).
QString gridNews(const GameEvent& e)
{
    // e.given must hold at least its first letter. A blank position is a letter not given and is
    // skipped: with given "T  R  " and length 6, index 3 gives ordinal(4) and the text "Mot de 6
    // lettres, commence par T, 4e lettre R".
    QString text = QStringLiteral("Mot de %1 lettres, commence par %2").arg(e.length).arg(QChar::fromLatin1(e.given.at(0)));
    for (int i = 1; i < e.given.size(); ++i)
        if (e.given.at(i) != ' ')
            text += QStringLiteral(", %1 lettre %2").arg(ordinal(i + 1)).arg(QChar::fromLatin1(e.given.at(i)));
    return text;
}

// `first` is the grid's given letter as kept at GridStarted; it is null when that grid gave none.
QString refusalNews(const GameEvent& e, QChar first)
{
    switch (e.refusal) {
    case Refusal::None: break;
    case Refusal::NotInDictionary:
        return QStringLiteral("Mot refusé : %1 n'est pas dans le dictionnaire").arg(letters(e.letters));
    case Refusal::WrongFirstLetter:
        return QStringLiteral("Mot refusé : %1 ne commence pas par %2").arg(letters(e.letters), first);
    case Refusal::TimeRanOut: return QStringLiteral("Temps écoulé pour ce mot");
    }
    return {};
}

QString timeNews(const GameEvent& e)
{
    // The word clock always counts in seconds; the game clock has its own phrase for exactly 60
    // seconds.
    if (e.wordClock)
        return QStringLiteral("Plus que %1 secondes pour ce mot").arg(e.seconds);
    if (e.seconds == 60)
        return QStringLiteral("Plus qu'une minute");
    return QStringLiteral("Plus que %1 secondes").arg(e.seconds);
}

// "4 minutes 5 secondes", "1 minute", "30 secondes".
QString duration(int seconds)
{
    // For example 245 seconds gives 4 minutes and 5 left, so "4 minutes 5 secondes"; 60 gives "1
    // minute" alone; 0 gives "0 seconde", since seconds are kept when there are no minutes.
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    QStringList parts;
    if (minutes > 0)
        parts.append(counted(minutes, "minute"));
    if (rest > 0 || minutes == 0)
        parts.append(counted(rest, "seconde"));
    return parts.join(QLatin1Char(' '));
}

} // namespace

QString rowNews(const QByteArray& word, const std::vector<CellResult>& marks)
{
    QStringList cells;
    // Stops at the shorter of the marks and the word, so a short mark list or short word never
    // indexes past either end.
    for (std::size_t i = 0; i < marks.size() && int(i) < word.size(); ++i)
        cells.append(QChar::fromLatin1(word.at(int(i))).toUpper() + QLatin1Char(' ') + markName(marks[i]));
    // The whole word first, then each letter with its mark, as in "ETAGE : E bien placé, T
    // absent".
    return letters(word) + QStringLiteral(" : ") + cells.join(QStringLiteral(", "));
}

QString timeLeftNews(bool gameRuns, int gameSeconds, int wordSeconds)
{
    if (!gameRuns)
        return QStringLiteral("Aucune partie en cours.");
    // A running game with neither clock.
    if (gameSeconds < 0 && wordSeconds < 0)
        return QStringLiteral("Pas de limite de temps.");
    QStringList parts;
    // A negative count means that clock does not exist, so only the clocks in use are named, game
    // first.
    if (gameSeconds >= 0)
        parts.append(QStringLiteral("Partie : ") + duration(gameSeconds) + QLatin1Char('.'));
    if (wordSeconds >= 0)
        parts.append(QStringLiteral("Mot : ") + duration(wordSeconds) + QLatin1Char('.'));
    return parts.join(QLatin1Char(' '));
}

void SpokenNews::add(const QString& sentence)
{
    // Each sentence gets its own period, and the handler is told after each one, not once per
    // move.
    m_pending.append(sentence + QLatin1Char('.'));
    if (m_onNews)
        m_onNews();
}

QString SpokenNews::take()
{
    // Joins every waiting sentence with spaces and empties the queue, so the next take starts
    // fresh.
    const QString text = m_pending.join(QLatin1Char(' '));
    m_pending.clear();
    return text;
}

QString SpokenNews::scores() const
{
    // Nothing before a GameStarted event has set the options.
    if (!m_started)
        return {};
    // The Super Partie counts words.
    auto score = [this](int points) {
        // In a timed game the points are shown as words: they are divided by kPointsPerWord, with
        // integer division.
        return m_options.timed() ? counted(points / kPointsPerWord, "mot") : counted(points, "point");
    };
    if (!m_options.twoPlayers())
        return QStringLiteral("Score : ") + score(m_score1);
    return QStringLiteral("Scores : %1 %2, %3 %4")
        .arg(m_options.name1, score(m_score1), m_options.name2, score(m_score2));
}

void SpokenNews::gameEvent(const GameEvent& e)
{
    // Clock thresholds skip follow() and the news setting; they are said only when a time reader
    // is set and returns true.
    if (e.kind == GameEventKind::TimeLeft) {
        if (m_timeTold && m_timeTold())
            add(timeNews(e));
        return;
    }
    // The game is followed even while nobody listens, for the sentences to come.
    const QString sentence = follow(e);
    if (!sentence.isEmpty() && (!m_newsTold || m_newsTold()))
        add(sentence);
}

QString SpokenNews::follow(const GameEvent& e)
{
    switch (e.kind) {
    case GameEventKind::GameStarted:
        // A new game takes its options and restarts both scores at 0, so scores() reports from
        // this game.
        m_options = e.options;
        m_started = true;
        m_score1 = 0;
        m_score2 = 0;
        return {};
    case GameEventKind::GridStarted:
        // Kept for a later wrong-first-letter refusal; an empty given leaves a null letter.
        m_firstLetter = e.given.isEmpty() ? QChar() : QChar::fromLatin1(e.given.at(0));
        return gridNews(e);
    case GameEventKind::TurnPassed:
        // A single player's turns are not announced.
        return m_options.twoPlayers() ? QStringLiteral("À %1 de jouer").arg(e.name) : QString();
    case GameEventKind::RowSubmitted: return refusalNews(e, m_firstLetter);
    case GameEventKind::RowRevealed:
        // A refused row was told when it was typed; the solution's row is told with the grid's end.
        return e.refusal == Refusal::None && e.row < kSolutionRow ? rowNews(e.letters, e.marks) : QString();
    case GameEventKind::GridEnded:
        if (!e.found)
            return QStringLiteral("La solution était ") + letters(e.solution);
        return m_options.twoPlayers()
                   ? QStringLiteral("Mot trouvé par %1").arg(e.player == 2 ? m_options.name2 : m_options.name1)
                   : QStringLiteral("Mot trouvé");
    case GameEventKind::ScoresChanged:
        // Scores that have not changed give no sentence, so a repeated event is not said twice.
        if (e.score1 == m_score1 && e.score2 == m_score2)
            return {};
        m_score1 = e.score1;
        m_score2 = e.score2;
        return scores();
    case GameEventKind::GameEnded:
        // A result is shown in the message, which is read as it opens.
        return e.text.isEmpty() ? QStringLiteral("Partie arrêtée") : QString();
    case GameEventKind::TimeLeft:
    case GameEventKind::LetterTyped:
    case GameEventKind::LetterErased:
    case GameEventKind::CellRevealed:
        // The screen reader echoes the keys; the cells are told with their row.
        return {};
    }
    return {};
}

} // namespace peldo
