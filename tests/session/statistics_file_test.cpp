// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics file: its round trip, two windows saving into it, and what happens to a file that cannot be
// read whole.
#include "doubles/match_rig.h"
#include "session/daily_start.h"
#include "session/statistics.h"
#include "support/qstring_printer.h"
#include "words/daily_calendar.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>

namespace peldo::testing {
namespace {

// A clock that moves one second at each reading.
std::function<QDateTime()> steppingClock(int startSecond = 0)
{
    auto second = std::make_shared<int>(startSecond);
    return [second] { return QDateTime(QDate(2026, 12, 14), QTime(9, 0), Qt::UTC).addSecs((*second)++); };
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

GridResult daily(int number, GridState state, QStringList rows, int second = 0)
{
    GridResult r;
    r.daily = true;
    r.number = number;
    r.state = state;
    r.rows = rows;
    r.tries = int(rows.size());
    r.length = rows.isEmpty() ? 6 : int(rows[0].size());
    r.when = QDateTime(QDate(2026, 12, 14), QTime(9, 0, second), Qt::UTC);
    return r;
}

GridResult grid(const QString& player, int length, GridState state, int tries, int second, const char* token = "a1")
{
    GridResult r;
    r.player = player;
    r.length = length;
    r.state = state;
    r.tries = tries;
    r.token = QString::fromLatin1(token);
    r.when = QDateTime(QDate(2026, 12, 14), QTime(9, 0, second, 250), Qt::UTC);
    return r;
}

QString keys(const std::vector<GridResult>& results)
{
    QStringList all;
    for (const GridResult& r : results)
        all.append(r.key() + QLatin1Char('/') + QString::number(int(r.state)) + QLatin1Char('/') +
                   r.rows.join(QLatin1Char(',')));
    return all.join(QStringLiteral(" | "));
}

TEST(StatisticsFile, KeepsEveryRecordAsItWas)
{
    const std::vector<GridResult> records = {
        daily(3, GridState::Found, {"RNYNNN", "RRRRRR"}, 1),
        daily(4, GridState::Lost, {"NNNNNNN", "RYNNNNN", "RYNNNNN", "RYNNNNN", "RYNNNNN", "RRRRRRN"}, 2),
        daily(5, GridState::Started, {}, 3),
        daily(6, GridState::Started, {"RRRRR"}, 4), // killed between its last row and its end
        grid(QStringLiteral("ÉLODIE"), 10, GridState::Found, 6, 5),
        grid(QString(), 5, GridState::Lost, 0, 6, "ff00"),
    };
    const QByteArray bytes = serialiseStatistics(records);
    EXPECT_TRUE(bytes.startsWith("QUILVANE PELDO statistiques 1\r\njour\t3\t2026-12-14T09:00:01.000Z\t6\ttrouv\xC3\xA9\tRNYNNN RRRRRR\r\n"));
    const StatisticsText read = parseStatistics(bytes);
    EXPECT_TRUE(read.badLines.empty());
    EXPECT_EQ(keys(read.results), keys(records));
    EXPECT_EQ(serialiseStatistics(read.results), bytes);
    // A name holding a tab stays one field.
    const StatisticsText tabbed = parseStatistics(serialiseStatistics({grid(QStringLiteral("A\tB"), 6, GridState::Found, 2, 1)}));
    ASSERT_EQ(tabbed.results.size(), 1u);
    EXPECT_EQ(tabbed.results[0].player, QStringLiteral("A B"));
}

TEST(StatisticsFile, LinesThatCannotBeReadAreNamed)
{
    const QByteArray header = "QUILVANE PELDO statistiques 1\r\n";
    const QByteArray good = "jour\t3\t2026-12-14T09:00:01.000Z\t6\ttrouv\xC3\xA9\tRRRRRR\r\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        std::vector<int> bad;
        int read;
    };
    const Case cases[] = {
        {"empty", "", {}, 0},
        {"with a byte-order mark", "\xEF\xBB\xBF" + header + good, {}, 1},
        {"not a statistics file", "ARBRE\r\nTERRE\r\n", {1, 2}, 0},
        {"another version", "QUILVANE PELDO statistiques 2\r\n" + good, {1}, 1},
        {"an unknown kind of line", header + good + "partie\t1\r\n", {3}, 1},
        {"a found word whose last row is not all right", header + "jour\t3\t2026-12-14T09:00:01.000Z\t6\ttrouv\xC3\xA9\tRRRRRN\r\n", {2}, 0},
        {"a lost word found", header + "jour\t3\t2026-12-14T09:00:01.000Z\t6\tperdu\tRRRRRR\r\n", {2}, 0},
        {"a row of another length", header + "jour\t3\t2026-12-14T09:00:01.000Z\t6\tperdu\tRNN\r\n", {2}, 0},
        {"seven rows", header + "jour\t3\t2026-12-14T09:00:01.000Z\t5\tperdu\tNNNNN NNNNN NNNNN NNNNN NNNNN NNNNN NNNNN\r\n", {2}, 0},
        {"a letter in a row", header + "jour\t3\t2026-12-14T09:00:01.000Z\t6\tperdu\tRNNENN\r\n", {2}, 0},
        {"day 0", header + "jour\t0\t2026-12-14T09:00:01.000Z\t6\tperdu\t\r\n", {2}, 0},
        {"a local time", header + "jour\t3\t2026-12-14T09:00:01.000\t6\tperdu\t\r\n", {2}, 0},
        {"no time", header + "grille\t\ta1\t6\tperdu\t6\tJOUEUR 1\r\n", {2}, 0},
        {"seven tries", header + "grille\t2026-12-14T09:00:01.000Z\ta1\t6\ttrouv\xC3\xA9\t7\tJOUEUR 1\r\n", {2}, 0},
        {"found in no try", header + "grille\t2026-12-14T09:00:01.000Z\ta1\t6\ttrouv\xC3\xA9\t0\tJOUEUR 1\r\n", {2}, 0},
        {"another grid begun", header + "grille\t2026-12-14T09:00:01.000Z\ta1\t6\tcommenc\xC3\xA9\t0\tJOUEUR 1\r\n", {2}, 0},
        {"a length of 11", header + "grille\t2026-12-14T09:00:01.000Z\ta1\t11\tperdu\t6\tJOUEUR 1\r\n", {2}, 0},
        {"a signed number", header + "grille\t2026-12-14T09:00:01.000Z\ta1\t+6\tperdu\t6\tJOUEUR 1\r\n", {2}, 0},
        {"a field missing", header + "grille\t2026-12-14T09:00:01.000Z\ta1\t6\tperdu\t6\r\n", {2}, 0},
        {"not UTF-8", header + "grille\t2026-12-14T09:00:01.000Z\ta1\t6\tperdu\t6\t\xC9LODIE\r\n", {2}, 0},
        {"one bad line among good ones", header + good + "jour\tdeux\r\n" + good, {3}, 2},
    };
    for (const Case& c : cases) {
        const StatisticsText text = parseStatistics(c.bytes);
        EXPECT_EQ(text.badLines, c.bad) << c.name;
        EXPECT_EQ(int(text.results.size()), c.read) << c.name;
    }
}

// A file that cannot be read whole is kept aside as it was, the player is told, what could be read is kept, and
// the next save writes that and the new grids: never less than the file held.
TEST(StatisticsFile, AFileReadInPartIsSetAsideAndItsReadableGridsKept)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("statistiques.frd"));
    const QByteArray damaged = serialiseStatistics({daily(3, GridState::Found, {"RRRRRR"}, 1)}) + "jour\tabîmé\r\n";
    writeFile(path, damaged);
    writeFile(path + QStringLiteral(".bad"), "an older one");

    Statistics statistics(steppingClock());
    const QString told = statistics.open(path, path);
    EXPECT_TRUE(told.contains(QStringLiteral("ligne 3"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("statistiques.frd.bad2"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("les 1 parties lisibles"))) << told.toStdString();
    EXPECT_EQ(readFile(path + QStringLiteral(".bad2")), damaged);
    EXPECT_EQ(readFile(path + QStringLiteral(".bad")), "an older one");
    EXPECT_FALSE(QFile::exists(path));

    ASSERT_TRUE(statistics.beginDaily(4, 7));
    const StatisticsText saved = parseStatistics(readFile(path));
    EXPECT_TRUE(saved.badLines.empty());
    EXPECT_EQ(saved.results.size(), 2u);

    // A file that is no file at all (a folder in its place) is set aside the same way.
    const QString other = folder.filePath(QStringLiteral("other.frd"));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("other.frd")));
    Statistics second(steppingClock());
    EXPECT_TRUE(second.open(other, other).contains(QStringLiteral("illisible")));
    EXPECT_TRUE(QFileInfo(other + QStringLiteral(".bad")).isDir());
    EXPECT_TRUE(second.beginDaily(4, 7));
    EXPECT_TRUE(QFileInfo(other).isFile());
}

// Two windows on one player: each save takes in the other's grids, so whichever saves last writes them all. A
// word of the day begun in one and ended in the other ends up ended.
TEST(StatisticsFile, TwoWindowsSavingInTurnLoseNothing)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("player/statistiques.frd"));
    Statistics first(steppingClock(0), QStringLiteral("aaaa"));
    Statistics second(steppingClock(100), QStringLiteral("bbbb"));
    EXPECT_TRUE(first.open(path, path).isEmpty());
    EXPECT_TRUE(second.open(path, path).isEmpty());

    GameEvent started{GameEventKind::GameStarted};
    started.options.name1 = QStringLiteral("JOUEUR 1");
    first.gameEvent(started);
    second.gameEvent(started);
    const auto gridEnded = [](int length, bool found, int tries) {
        GameEvent ended{GameEventKind::GridEnded};
        ended.solution = QByteArray(length, 'A');
        ended.found = found;
        ended.row = tries;
        ended.player = 1;
        return ended;
    };
    ASSERT_TRUE(first.beginDaily(14, 6));
    second.gameEvent(gridEnded(6, true, 2));
    first.gameEvent(gridEnded(7, false, 6));
    GameEvent dayEnded = gridEnded(6, true, 1);
    dayEnded.daily = 14;
    GameEvent row{GameEventKind::RowRevealed};
    row.daily = 14;
    row.row = 1;
    row.marks = std::vector<CellResult>(6, CellResult::RightPlace);
    second.gameEvent(row);
    second.gameEvent(dayEnded);
    first.gameEvent(gridEnded(6, false, 6));

    const StatisticsText file = parseStatistics(readFile(path));
    EXPECT_TRUE(file.badLines.empty());
    ASSERT_EQ(file.results.size(), 4u);
    EXPECT_EQ(file.results[0].key(), QStringLiteral("jour 14"));
    EXPECT_EQ(file.results[0].state, GridState::Found);
    EXPECT_EQ(file.results[0].rows, QStringList{"RRRRRR"});
    EXPECT_EQ(first.gridSummary(QStringLiteral("JOUEUR 1"), 6).played, 2);
    second.refresh();
    EXPECT_EQ(second.gridSummary(QStringLiteral("JOUEUR 1"), 7).played, 1);
    EXPECT_FALSE(QFile::exists(path + QStringLiteral(".lock")));
}

// A lock left by a window that died does not stop the next save.
TEST(StatisticsFile, AStaleLockIsTakenOver)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("statistiques.frd"));
    {
        QLockFile abandoned(path + QStringLiteral(".lock"));
        ASSERT_TRUE(abandoned.tryLock());
        // What a process killed while it held the lock leaves: the file, naming a process that is gone.
        QFile::copy(path + QStringLiteral(".lock"), path + QStringLiteral(".kept"));
    }
    QByteArray lock = readFile(path + QStringLiteral(".kept"));
    lock.replace(0, lock.indexOf('\n'), "999999999");
    writeFile(path + QStringLiteral(".lock"), lock);

    Statistics statistics(steppingClock());
    statistics.open(path, path);
    EXPECT_TRUE(statistics.beginDaily(14, 6));
    EXPECT_EQ(parseStatistics(readFile(path)).results.size(), 1u);
}

// The word of the day is recorded as begun the moment its grid starts, each row as it is revealed, and its end;
// a window closed in the middle leaves it begun, which the next start counts as lost, and today's word is not
// offered again.
TEST(StatisticsFile, AWordOfTheDayIsOnDiskFromItsStartAndAnInterruptedOneCountsLost)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("statistiques.frd"));
    const QString calendar = folder.filePath(QStringLiteral("jour.frd"));
    QByteArray days;
    for (const char* word : {"ARBRES", "BATEAU", "CHEVAL", "DANSER"})
        days += QByteArray(word) + "\r\n";
    for (char& c : days)
        if (c >= 'A' && c <= 'Z')
            c = char(std::uint8_t(c) + decalage);
    writeFile(calendar, days);

    DailyCalendar days3;
    const CalendarLoad load = days3.load(calendar);
    ASSERT_EQ(load, CalendarLoad::Loaded);
    MatchRig rig;
    auto statistics = std::make_unique<Statistics>(steppingClock());
    statistics->open(path, path);
    rig.engine.addListener(statistics.get());
    const DailyChoice choice = chooseDaily(*statistics, days3, load, 3);
    ASSERT_EQ(choice.action, DailyChoice::Action::Play);
    EXPECT_EQ(choice.word, QByteArray("CHEVAL"));
    EXPECT_EQ(parseStatistics(readFile(path)).results.at(0).state, GridState::Started);
    rig.engine.startDaily(DailyGrid{choice.number, choice.word});
    rig.propose(QStringLiteral("CHEVAL").replace(1, 1, QLatin1Char('X')));
    EXPECT_EQ(parseStatistics(readFile(path)).results.at(0).rows, QStringList{"NNNNNN"});
    // The window closes here.
    rig.engine.removeListener(statistics.get());
    statistics.reset();

    Statistics next(steppingClock(50));
    next.open(path, path);
    const StatisticsSummary summary = next.dailySummary(3);
    EXPECT_EQ(summary.played, 1);
    EXPECT_EQ(summary.found, 0);
    EXPECT_EQ(chooseDaily(next, days3, load, 3).action, DailyChoice::Action::ShowResult);
    const DailyChoice tomorrow = chooseDaily(next, days3, load, 4);
    EXPECT_EQ(tomorrow.action, DailyChoice::Action::Play);
    EXPECT_EQ(tomorrow.word, QByteArray("DANSER"));
    // No word past the calendar, nor without one: told, and nothing recorded.
    const DailyChoice past = chooseDaily(next, days3, load, 5);
    EXPECT_EQ(past.action, DailyChoice::Action::Refuse);
    EXPECT_EQ(past.message, dailyWordProblem(DailyWordStatus::PastTheEnd));
    DailyCalendar none;
    const DailyChoice missing = chooseDaily(next, none, none.load(folder.filePath(QStringLiteral("none"))), 6);
    EXPECT_EQ(missing.action, DailyChoice::Action::Refuse);
    EXPECT_EQ(missing.message, QStringLiteral("manque le fichier jour.frd"));
    EXPECT_EQ(next.daily(5), nullptr);
    EXPECT_EQ(next.daily(6), nullptr);
}

} // namespace
} // namespace peldo::testing
