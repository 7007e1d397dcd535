// SPDX-License-Identifier: GPL-3.0-or-later
// The word of the day changes at midnight on the player's clock, even on the nights the clock changes.
#include "words/daily_calendar.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

namespace peldo {
namespace {

// Santiago changes its clock at midnight: set back from 24:00 to 23:00 in April, so the last hour of 3 April
// comes twice and makes no second day; set on from 00:00 to 01:00 in September, so 5 September starts although
// its midnight never shows.
TEST(CalendarDay, TurnsAtTheLocalClocksMidnightOnTheNightsTheClockChanges)
{
    const QTimeZone santiago("America/Santiago");
    ASSERT_TRUE(santiago.isValid());
    struct Case {
        const char* utc;
        int day;
    };
    const Case cases[] = {
        {"2027-04-04T02:59:59Z", 124}, // 3 April, 23:59:59 summer time
        {"2027-04-04T03:00:00Z", 124}, // 3 April again, 23:00:00 winter time
        {"2027-04-04T03:59:59Z", 124},
        {"2027-04-04T04:00:00Z", 125}, // 4 April, 00:00
        {"2027-09-05T03:59:59Z", 278}, // 4 September, 23:59:59 winter time
        {"2027-09-05T04:00:00Z", 279}, // 5 September, 01:00 summer time
    };
    for (const Case& c : cases) {
        const QDateTime moment = QDateTime::fromString(QString::fromLatin1(c.utc), Qt::ISODate);
        ASSERT_TRUE(moment.isValid()) << c.utc;
        EXPECT_EQ(dayNumber(moment, santiago), c.day) << c.utc;
    }
}

} // namespace
} // namespace peldo
