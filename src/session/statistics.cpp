// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/statistics.h"

#include "engine/game_state.h"
#include "session/share_text.h"
#include "words/list_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>

#include <algorithm>

namespace peldo {
namespace {

// How long a save waits for another window's save to finish.
constexpr int kLockWaitMs = 5000;

// A 32-bit random number written in lower-case hex, at most eight digits, so it passes isToken
// (lower-case hex, 1 to 32 characters) when the file is read back.
QString randomToken()
{
    return QString::number(QRandomGenerator::global()->generate(), 16);
}

// Names at most the first five bad lines and adds "..." when there are more: lines {1, 4, 9, 12,
// 20, 31} give "1, 4, 9, 12, 20, ...".
QString lineList(const std::vector<int>& lines)
{
    QStringList numbers;
    for (std::size_t i = 0; i < lines.size() && i < 5; ++i)
        numbers.append(QString::number(lines[i]));
    if (lines.size() > 5)
        numbers.append(QStringLiteral("..."));
    return numbers.join(QStringLiteral(", "));
}

bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    // The folder is made first so that a save into a folder that does not exist yet can still
    // succeed; its failure gets its own wording here.
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        *error = QStringLiteral("le dossier ne peut pas être créé");
        return false;
    }
    return writeFileAtomically(path, bytes, error);
}

} // namespace

// An empty `now` falls back to the current UTC time and an empty `token` to a random one, so the
// caller may fix either or neither.
Statistics::Statistics(std::function<QDateTime()> now, QString token)
    : m_now(now ? std::move(now) : [] { return QDateTime::currentDateTimeUtc(); }),
      m_token(token.isEmpty() ? randomToken() : std::move(token))
{
}

QString Statistics::open(const QString& readPath, const QString& savePath)
{
    // The save path is kept before reading, so isOpen is true even when the read reports a
    // problem; `readPath` may differ from it, and what is read there is merged with the records
    // already held.
    m_savePath = savePath;
    QString problem;
    // The boolean result is dropped: the returned text alone tells the caller what went wrong.
    readAndMerge(readPath, &problem);
    return problem;
}

void Statistics::refresh()
{
    if (!isOpen())
        return;
    // Under the lock: a file found damaged is set aside only while no other window is writing it.
    QLockFile lock(m_savePath + QStringLiteral(".lock"));
    // Without the lock within five seconds, the refresh is skipped and nothing is reported; the
    // next save reads and merges the file again anyway.
    if (!lock.tryLock(kLockWaitMs))
        return;
    QString problem;
    readAndMerge(m_savePath, &problem);
    // Kept for takeProblem rather than returned, since refresh returns nothing.
    if (!problem.isEmpty())
        m_problem = problem;
}

const GridResult* Statistics::daily(int number) const
{
    // mergeResults keeps one record per key, so the first match is the only one.
    for (const GridResult& r : m_results)
        if (r.daily && r.number == number)
            return &r;
    return nullptr;
}

QStringList Statistics::players() const
{
    QStringList names;
    // Only grids other than words of the day carry a player; m_results is kept in comesBefore
    // order, so names come in the order of their first grid's time.
    for (const GridResult& r : m_results)
        if (!r.daily && !names.contains(r.player))
            names.append(r.player);
    return names;
}

bool Statistics::beginDaily(int number, int length)
{
    // Set before recording, so a summary taken from now on leaves this word out.
    m_playingDaily = number;
    GridResult started;
    started.daily = true;
    started.number = number;
    started.length = length;
    started.state = GridState::Started;
    started.when = m_now();
    // If a record of this number is already held and ended or has rows, the merge in record keeps
    // it over this empty started one.
    record(started);
    return m_saved;
}

GridResult* Statistics::playingRecord()
{
    for (GridResult& r : m_results)
        if (r.daily && r.number == m_playingDaily)
            return &r;
    return nullptr;
}

// The result goes in as `mine`, so it wins a tie with the record of the same key.
void Statistics::record(const GridResult& result)
{
    m_results = mergeResults(m_results, {result});
    QString problem;
    // With no save path saveNow gives no text, so nothing is kept; saved() still turns false.
    if (!saveNow(&problem) && !problem.isEmpty())
        m_problem = problem;
}

void Statistics::gameEvent(const GameEvent& event)
{
    switch (event.kind) {
    case GameEventKind::GameStarted:
        // Names are taken at the start of a game and used when its grids end; in a one-player game
        // the second name is emptied.
        m_names[0] = event.options.name1;
        m_names[1] = event.options.twoPlayers() ? event.options.name2 : QString();
        m_playingDaily = event.daily;
        break;
    case GameEventKind::RowRevealed:
    case GameEventKind::GridEnded: {
        // Grids other than words of the day are recorded only when they end, without rows.
        if (event.daily == 0) {
            if (event.kind == GameEventKind::RowRevealed)
                break;
            GridResult grid;
            grid.when = m_now();
            grid.token = m_token;
            grid.length = int(event.solution.size());
            // Any player other than 2 is booked under the first name.
            grid.player = m_names[event.player == 2 ? 1 : 0];
            grid.state = event.found ? GridState::Found : GridState::Lost;
            grid.tries = event.row;
            record(grid);
            break;
        }
        // A revealed row numbered kSolutionRow or more is not recorded.
        if (event.kind == GameEventKind::RowRevealed && event.row >= kSolutionRow)
            break;
        m_playingDaily = event.daily;
        // The rows already revealed are copied, so each new row is appended to them; with no
        // record yet, the rows start empty.
        const GridResult* before = playingRecord();
        GridResult day = before ? *before : GridResult();
        day.daily = true;
        day.number = event.daily;
        day.when = m_now();
        if (event.kind == GameEventKind::RowRevealed) {
            day.rows.append(rowMarks(event.marks, event.refusal));
            // One mark per cell, so the length follows the row.
            day.length = int(event.marks.size());
            day.tries = int(day.rows.size());
            day.state = GridState::Started;
        } else {
            day.length = int(event.solution.size());
            day.state = event.found ? GridState::Found : GridState::Lost;
            // The grid no longer waits to be played: it counts from now on.
            m_playingDaily = 0;
        }
        // The record replaces the one before it.
        m_results.erase(std::remove_if(m_results.begin(), m_results.end(),
                                       [&day](const GridResult& r) { return r.daily && r.number == day.number; }),
                        m_results.end());
        // The earlier record of this day was erased just before, so it cannot win the merge; a
        // record on disk that went further can still win when saveNow reads and merges the file.
        record(day);
        break;
    }
    case GameEventKind::GameEnded:
        // Once the game of a word of the day ends, the word counts in the daily summary.
        if (event.daily != 0)
            m_playingDaily = 0;
        break;
    default:
        break;
    }
}

QString Statistics::takeProblem()
{
    QString problem;
    // The swap leaves m_problem empty, so each problem is handed out once.
    std::swap(problem, m_problem);
    return problem;
}

bool Statistics::saveNow(QString* problem)
{
    // Before open, nothing can be saved: saved() turns false and no text is given.
    if (m_savePath.isEmpty()) {
        m_saved = false;
        return false;
    }
    QString error;
    if (!QDir().mkpath(QFileInfo(m_savePath).absolutePath())) {
        error = QStringLiteral("le dossier \"%1\" ne peut pas être créé").arg(QFileInfo(m_savePath).absolutePath());
    } else {
        QLockFile lock(m_savePath + QStringLiteral(".lock"));
        // The lock stays held until `lock` goes out of scope, after the write, so another window
        // cannot write between this read and this write.
        if (!lock.tryLock(kLockWaitMs)) {
            error = QStringLiteral("une autre fenêtre du jeu le garde occupé");
        } else {
            QString found;
            // What another window saved joins this window's records first.
            if (!readAndMerge(m_savePath, &found))
                error = found;
            else if (writeAtomically(m_savePath, serialiseStatistics(m_results), &error))
                error.clear();
            // A file set aside during a save that then succeeded is still told, through
            // takeProblem.
            if (!found.isEmpty() && error.isEmpty())
                m_problem = found;
        }
    }
    // saved() reflects only the last attempt, so a later success clears an earlier failure.
    m_saved = error.isEmpty();
    if (!m_saved && problem)
        *problem = QStringLiteral("Impossible d'enregistrer les statistiques dans \"%1\" (%2).").arg(m_savePath, error);
    return m_saved;
}

bool Statistics::readAndMerge(const QString& path, QString* problem)
{
    const QFileInfo info(path);
    // A file not there yet, as on a first run, is nothing to merge and not a problem.
    if (!info.exists())
        return true;
    QFile file(path);
    QByteArray bytes;
    // Not a plain file, larger than kMaxStatisticsFileBytes, unopenable, or failing partway
    // through the read: the file counts as not read whole.
    bool whole = info.isFile() && info.size() <= kMaxStatisticsFileBytes && file.open(QIODevice::ReadOnly);
    if (whole) {
        bytes = file.readAll();
        whole = file.error() == QFileDevice::NoError;
        file.close();
    }
    StatisticsText text;
    if (whole)
        text = parseStatistics(bytes);
    else
        text.badLines.push_back(1);
    // The file's records go in as `disk` and this window's as `mine`.
    m_results = mergeResults(text.results, m_results);
    if (text.badLines.empty())
        return true;

    const QString aside = setAside(path);
    // For example "ligne 1, 7" when lines could be parsed but some failed, or "illisible" when the
    // file could not be read at all.
    const QString where = whole ? QStringLiteral("ligne %1").arg(lineList(text.badLines)) : QStringLiteral("illisible");
    if (aside.isEmpty()) {
        // It stays where it is, and nothing is written over it.
        *problem = QStringLiteral("Le fichier des statistiques \"%1\" n'a pas pu être lu en entier (%2) et ne peut pas "
                                  "être mis de côté : il est laissé tel quel et les statistiques de cette partie n'y "
                                  "sont pas enregistrées.")
                       .arg(path, where);
        // Only here is false returned: the caller must not write over the file.
        return false;
    }
    *problem = QStringLiteral("Le fichier des statistiques \"%1\" n'a pas pu être lu en entier (%2) : il est gardé "
                              "à part sous le nom \"%3\", et les %4 parties lisibles sont reprises.")
                   .arg(path, where, QFileInfo(aside).fileName())
                   .arg(text.results.size());
    // The damaged file has moved away, so the caller may write a new one; the count is of the
    // records that could be read.
    return true;
}

QString Statistics::setAside(const QString& path)
{
    // Tries "<name>.bad", then "<name>.bad2" up to "<name>.bad999"; only a name not yet taken is
    // used.
    for (int n = 1; n < 1000; ++n) {
        const QString aside = path + (n == 1 ? QStringLiteral(".bad") : QStringLiteral(".bad%1").arg(n));
        if (QFileInfo::exists(aside))
            continue;
        // A rename that fails on the first free name gives up without trying the next one.
        return QFile::rename(path, aside) ? aside : QString();
    }
    return {};
}

} // namespace peldo
