// SPDX-License-Identifier: GPL-3.0-or-later
// The word-of-the-day calendar: the date -> day number -> word rule, and what the reader makes of broken files.
#include "words/daily_calendar.h"

#include "words/dictionary_format.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

namespace peldo {
namespace {

QByteArray shifted(const QByteArray& plain)
{
    QByteArray out = plain;
    for (char& c : out)
        if (c != '\r' && c != '\n')
            c = char(std::uint8_t(c + decalage));
    return out;
}

// A calendar of three days: 1 December 2026 to 3 December 2026.
DailyCalendar threeDays()
{
    DailyCalendar calendar;
    EXPECT_TRUE(calendar.read(shifted("MAISON\r\nJARDIN\r\nCERISE\r\n")));
    return calendar;
}

struct DateCase {
    const char* name;
    QDate date;
    int day;
    DailyWordStatus status; // in a calendar long enough for the date, or in the three-day one below
    const char* word;       // in the three-day calendar
};

void PrintTo(const DateCase& c, std::ostream* out) { *out << c.name; }

class CalendarDate : public ::testing::TestWithParam<DateCase> {};

TEST_P(CalendarDate, GivesTheDayNumberAndItsWord)
{
    const DateCase& c = GetParam();
    EXPECT_EQ(dayNumber(c.date), c.day);
    const DailyWord found = threeDays().wordFor(c.date);
    EXPECT_EQ(found.day, c.day);
    EXPECT_EQ(found.status, c.status);
    EXPECT_EQ(found.word, QByteArray(c.word));
    EXPECT_EQ(dailyWordProblem(found.status).isEmpty(), c.status == DailyWordStatus::Found);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, CalendarDate,
    ::testing::Values(
        DateCase{"dayOne", QDate(2026, 12, 1), 1, DailyWordStatus::Found, "MAISON"},
        DateCase{"dayTwo", QDate(2026, 12, 2), 2, DailyWordStatus::Found, "JARDIN"},
        DateCase{"lastDay", QDate(2026, 12, 3), 3, DailyWordStatus::Found, "CERISE"},
        DateCase{"dayBeforeTheFirst", QDate(2026, 11, 30), 0, DailyWordStatus::BeforeFirstDay, ""},
        DateCase{"longBefore", QDate(1999, 1, 1), -10195, DailyWordStatus::BeforeFirstDay, ""},
        DateCase{"dayAfterTheLast", QDate(2026, 12, 4), 4, DailyWordStatus::PastTheEnd, ""},
        // 2028 is a leap year: 29 February is day 456, 1 March day 457.
        DateCase{"leapDay", QDate(2028, 2, 29), 456, DailyWordStatus::PastTheEnd, ""},
        DateCase{"dayAfterTheLeapDay", QDate(2028, 3, 1), 457, DailyWordStatus::PastTheEnd, ""},
        // Thirty years: 30 November 2056 is day 10958.
        DateCase{"thirtyYearsOn", QDate(2056, 11, 30), 10958, DailyWordStatus::PastTheEnd, ""},
        DateCase{"invalidDate", QDate(), 0, DailyWordStatus::BeforeFirstDay, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The same moment is another day on either side of a time zone's midnight: the player's own zone decides, so a
// player who crosses zones gets the word of the date their clock shows.
TEST(CalendarDay, ComesFromTheMomentInThePlayersTimeZone)
{
    const QTimeZone paris(3600);      // UTC+1 in winter
    const QTimeZone montreal(-5 * 3600); // UTC-5 in winter
    const QDateTime moment(QDate(2026, 11, 30), QTime(23, 30), Qt::UTC);
    EXPECT_EQ(dayNumber(moment, QTimeZone::utc()), 0);
    EXPECT_EQ(dayNumber(moment, paris), 1);    // 00:30 on 1 December
    EXPECT_EQ(dayNumber(moment, montreal), 0); // 18:30 on 30 November
    const QDateTime lastMinute(QDate(2027, 3, 27), QTime(22, 59), Qt::UTC); // 23:59 in Paris
    EXPECT_EQ(dayNumber(lastMinute, paris), 117);
    EXPECT_EQ(dayNumber(lastMinute.addSecs(60), paris), 118);
    EXPECT_EQ(dayNumber(lastMinute.addSecs(60), montreal), 117);
    EXPECT_EQ(dayNumber(QDateTime(), QTimeZone::utc()), 0);
}

struct FileCase {
    const char* name;
    QByteArray bytes; // as written; letters are shifted by the test
    bool shift;
    CalendarLoad load;
    int days;
};

void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class CalendarFile : public ::testing::TestWithParam<FileCase> {};

TEST_P(CalendarFile, LoadsOnlyAWellFormedCalendar)
{
    const FileCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(kCalendarFile));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.shift ? shifted(c.bytes) : c.bytes);
    }
    DailyCalendar calendar;
    EXPECT_EQ(calendar.load(path), c.load);
    EXPECT_EQ(calendar.days(), c.days);
    const DailyWord today = calendar.wordFor(QDate(2026, 12, 1));
    EXPECT_EQ(today.status, c.days > 0 ? DailyWordStatus::Found : DailyWordStatus::NoCalendar);
    if (c.days == 0) {
        EXPECT_FALSE(dailyWordProblem(today.status, c.load).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, CalendarFile,
    ::testing::Values(
        FileCase{"wellFormed", "MAISON\r\nJARDIN\r\n", true, CalendarLoad::Loaded, 2},
        FileCase{"lastLineWithoutItsEnd", "MAISON\r\nJARDIN", true, CalendarLoad::Loaded, 2},
        FileCase{"empty", "", true, CalendarLoad::Corrupt, 0},
        FileCase{"notShifted", "MAISON\r\nJARDIN\r\n", false, CalendarLoad::Corrupt, 0},
        FileCase{"lowerCase", "MAISON\r\njardin\r\n", true, CalendarLoad::Corrupt, 0},
        FileCase{"blankLine", "MAISON\r\n\r\nJARDIN\r\n", true, CalendarLoad::Corrupt, 0},
        FileCase{"lineFeedsOnly", "MAISON\nJARDIN\n", true, CalendarLoad::Corrupt, 0},
        FileCase{"crWithoutLineFeed", "MAISON\rJARDIN\r\n", true, CalendarLoad::Corrupt, 0},
        FileCase{"wordTooLong", "MAISON\r\nCONSTITUTIONS\r\n", true, CalendarLoad::Corrupt, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CalendarFile, MissingOrUnreadableFilesSaySo)
{
    QTemporaryDir dir;
    DailyCalendar calendar;
    EXPECT_EQ(calendar.load(dir.filePath(QStringLiteral("jour.frd"))), CalendarLoad::Missing);
    EXPECT_EQ(calendar.load(dir.path()), CalendarLoad::Missing); // a folder in its place
    EXPECT_EQ(calendar.load(QStringLiteral("/proc/self/mem")), CalendarLoad::Unreadable);
    EXPECT_EQ(dailyWordProblem(DailyWordStatus::NoCalendar, CalendarLoad::Missing),
              QStringLiteral("manque le fichier jour.frd"));
}

} // namespace
} // namespace peldo
