// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/daily_calendar.h"

#include "words/dictionary_format.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTimeZone>

#include <algorithm>

namespace peldo {

QDate firstCalendarDay() { return QDate(kFirstDayYear, kFirstDayMonth, kFirstDayDay); }

int dayNumber(QDate localDate)
{
    if (!localDate.isValid())
        return 0;
    // The offset is clamped to a million days either way before 1 is added, so distant dates
    // cannot overflow the int: the first calendar day gives 1, the day before 0, two days before
    // -1.
    const qint64 offset = firstCalendarDay().daysTo(localDate);
    return offset < 0 ? int(std::max<qint64>(offset, -1000000)) + 1 : int(std::min<qint64>(offset, 1000000)) + 1;
}

int dayNumber(const QDateTime& moment, const QTimeZone& zone)
{
    // The moment is moved into the zone first, so the same instant can fall on different day
    // numbers in two zones.
    return moment.isValid() ? dayNumber(moment.toTimeZone(zone).date()) : 0;
}

bool DailyCalendar::read(QByteArrayView bytes)
{
    m_words.clear();
    // Words are gathered apart and kept only once every line passes, so a failed read leaves the
    // calendar empty.
    std::vector<QByteArray> words;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype cr = bytes.indexOf('\r', start);
        const qsizetype end = cr < 0 ? bytes.size() : cr;
        // A CR at the very end, or followed by anything but LF, fails; the last line may have no
        // CR LF, and a file ending in CR LF adds no empty line after it.
        if (cr >= 0 && (cr + 1 >= bytes.size() || bytes[cr + 1] != '\n'))
            return false; // a CR without its LF
        const qsizetype length = end - start;
        if (length < kMinWordLength || length > kMaxWordLength)
            return false;
        QByteArray word(length, Qt::Uninitialized);
        for (qsizetype i = 0; i < length; ++i) {
            // Each byte is unshifted modulo 256: a stored 165 gives 65, the letter A, while a bare
            // LF inside a line unshifts to a byte outside A..Z and fails here.
            const char letter = char(std::uint8_t(std::uint8_t(bytes[start + i]) - decalage));
            if (letter < 'A' || letter > 'Z')
                return false;
            word[i] = letter;
        }
        words.push_back(word);
        start = cr < 0 ? bytes.size() : cr + 2;
    }
    m_words = std::move(words);
    return true;
}

CalendarLoad DailyCalendar::load(const QString& path)
{
    m_words.clear();
    if (!QFileInfo(path).isFile())
        return CalendarLoad::Missing;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return CalendarLoad::Unreadable;
    // One byte beyond the limit is read so that a larger file shows as too large rather than as a
    // cut-off calendar.
    const QByteArray bytes = file.read(kMaxCalendarFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return CalendarLoad::Unreadable;
    // An empty file is Corrupt here, although read() alone accepts empty bytes as an empty
    // calendar.
    if (bytes.size() > kMaxCalendarFileBytes || bytes.isEmpty() || !read(bytes))
        return CalendarLoad::Corrupt;
    return CalendarLoad::Loaded;
}

QByteArray DailyCalendar::word(int day) const
{
    if (day < 1 || day > days())
        return {};
    return m_words[std::size_t(day - 1)];
}

DailyWord DailyCalendar::wordFor(QDate localDate) const
{
    DailyWord result;
    result.day = dayNumber(localDate);
    // An empty calendar is reported before the date is looked at, so NoCalendar wins even before
    // the first day; an invalid date has day 0 and reports BeforeFirstDay.
    if (m_words.empty())
        result.status = DailyWordStatus::NoCalendar;
    else if (result.day < 1)
        result.status = DailyWordStatus::BeforeFirstDay;
    else if (result.day > days())
        result.status = DailyWordStatus::PastTheEnd;
    else {
        result.status = DailyWordStatus::Found;
        result.word = word(result.day);
    }
    return result;
}

QString dailyWordProblem(DailyWordStatus status, CalendarLoad load)
{
    switch (status) {
    case DailyWordStatus::Found:
        return {};
    case DailyWordStatus::BeforeFirstDay:
        return QStringLiteral("Le mot du jour commence le 1er décembre 2026.");
    case DailyWordStatus::PastTheEnd:
        return QStringLiteral("Le calendrier des mots du jour est terminé : il n'y a pas de mot pour aujourd'hui.");
    case DailyWordStatus::NoCalendar:
        break;
    }
    // Only NoCalendar reaches here; the load result tells why the calendar is empty, and a Loaded
    // calendar that holds no words falls through to the last sentence.
    switch (load) {
    case CalendarLoad::Missing:
        return QStringLiteral("manque le fichier jour.frd");
    case CalendarLoad::Unreadable:
        return QStringLiteral("Le fichier jour.frd ne peut pas être lu.");
    case CalendarLoad::Corrupt:
        return QStringLiteral("Le fichier jour.frd est endommagé.");
    case CalendarLoad::Loaded:
        break;
    }
    return QStringLiteral("Le calendrier des mots du jour est vide.");
}

} // namespace peldo
