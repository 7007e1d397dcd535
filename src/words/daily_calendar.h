// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <vector>

class QDateTime;
class QTimeZone;

namespace peldo {

// "jour.frd", beside the dictionary files: the word of the day. Line k is the word of day k, day 1 being
// 1 December 2026 ("Mot du jour n° 1"): capital letters "A".."Z", each byte shifted by the dictionary files'
// offset (decalage), then CR LF.
inline constexpr char kCalendarFile[] = "jour.frd";
inline constexpr int kFirstDayYear = 2026;
inline constexpr int kFirstDayMonth = 12;
inline constexpr int kFirstDayDay = 1;
// Far above the shipped calendar; a larger file is refused rather than read into memory.
inline constexpr qint64 kMaxCalendarFileBytes = 4 * 1024 * 1024;

QDate firstCalendarDay();

// The day number of a local date: 1 for 1 December 2026, 2 for the day after; 0 or less before it, and 0 for
// an invalid date.
int dayNumber(QDate localDate);
// The day number of a moment, on the calendar of the given time zone (the player's: QTimeZone::systemTimeZone()).
int dayNumber(const QDateTime& moment, const QTimeZone& zone);

enum class CalendarLoad { Loaded, Missing, Unreadable, Corrupt };

enum class DailyWordStatus { Found, BeforeFirstDay, PastTheEnd, NoCalendar };

struct DailyWord {
    DailyWordStatus status = DailyWordStatus::NoCalendar;
    int day = 0;        // the day number asked for
    QByteArray word;    // plain capitals, when found
};

class DailyCalendar {
public:
    // Reads the calendar; it is emptied first. Every line must be 5 to 10 letters "A".."Z" once unshifted and
    // end with CR LF (the last line's end may be missing); otherwise nothing is kept and the file is Corrupt,
    // since a line too many or too few would give every later day another player's word.
    CalendarLoad load(const QString& path);
    // The same from the file's bytes: true when they are a calendar.
    bool read(QByteArrayView bytes);

    int days() const { return int(m_words.size()); }
    // The word of day `day` (1-based), or an empty array outside 1..days().
    QByteArray word(int day) const;
    // The word of a local date, or why there is none.
    DailyWord wordFor(QDate localDate) const;

private:
    std::vector<QByteArray> m_words;
};

// A clear French sentence for the player about a day without a word (empty for Found).
QString dailyWordProblem(DailyWordStatus status, CalendarLoad load = CalendarLoad::Loaded);

} // namespace peldo
