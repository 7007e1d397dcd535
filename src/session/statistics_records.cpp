// SPDX-License-Identifier: GPL-3.0-or-later
// The file: the header line, then one line per grid, fields separated by tabs, each line ended by CR LF, in
// UTF-8:
//   jour    <number> <time> <length> <commencé|trouvé|perdu> <rows, separated by spaces>
//   grille  <time> <token> <length> <trouvé|perdu> <tries> <player>
// Times are UTC, to the millisecond, in ISO 8601.
#include "session/statistics_records.h"

#include "words/dictionary_format.h"

#include <QHash>

#include <algorithm>

namespace peldo {
namespace {

// The first field of each line: it chooses between a word of the day and another grid.
constexpr char kDailyTag[] = "jour";
constexpr char kGridTag[] = "grille";

QString stateName(GridState state)
{
    // The words written in the file; readState accepts only these, exactly.
    switch (state) {
    case GridState::Started: return QStringLiteral("commencé");
    case GridState::Found: return QStringLiteral("trouvé");
    case GridState::Lost: return QStringLiteral("perdu");
    }
    // Reached only for a value outside the three states.
    return {};
}

bool readState(const QString& text, GridState& state)
{
    for (GridState candidate : {GridState::Started, GridState::Found, GridState::Lost})
        if (text == stateName(candidate)) {
            state = candidate;
            return true;
        }
    return false;
}

// Digits only and at most nine of them, so the value fits an int before its range is checked:
// "007" reads as 7, while "+5" or non-ASCII digits are refused.
bool readNumber(const QString& text, int low, int high, int& number)
{
    bool ok = false;
    number = text.toInt(&ok);
    // Digits only: no sign, no spaces.
    return ok && !text.isEmpty() && text.size() <= 9 && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isDigit() && c.unicode() < 128;
    }) && number >= low && number <= high;
}

bool readTime(const QString& text, QDateTime& when)
{
    when = QDateTime::fromString(text, Qt::ISODateWithMs);
    // Only UTC times are accepted: a time that ends in an offset parses as valid but is refused.
    return when.isValid() && text.endsWith(QLatin1Char('Z'));
}

bool isRow(const QString& row, int length)
{
    // Exactly `length` marks, each R, Y or N.
    return row.size() == length && std::all_of(row.begin(), row.end(), [](QChar c) {
        return c == QLatin1Char('R') || c == QLatin1Char('Y') || c == QLatin1Char('N');
    });
}

bool isToken(const QString& token)
{
    // Lower-case hex only, as randomToken writes it; upper-case digits are refused.
    return !token.isEmpty() && token.size() <= 32 && std::all_of(token.begin(), token.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
    });
}

bool readDaily(const QStringList& fields, GridResult& r)
{
    if (fields.size() != 6)
        return false;
    r.daily = true;
    if (!readNumber(fields[1], 1, 1000000, r.number) || !readTime(fields[2], r.when) ||
        !readNumber(fields[3], kMinWordLength, kMaxWordLength, r.length) || !readState(fields[4], r.state))
        return false;
    // An empty field means no rows yet; the rows are split on single spaces, so a doubled space
    // gives an empty row that isRow refuses.
    r.rows = fields[5].isEmpty() ? QStringList() : fields[5].split(QLatin1Char(' '));
    r.tries = int(r.rows.size());
    if (r.tries > kMaxTries || !std::all_of(r.rows.begin(), r.rows.end(), [&r](const QString& row) {
            return isRow(row, r.length);
        }))
        return false;
    // A found word's last row is all right, a lost word's is not; a started one may have just been found.
    const QString allRight(r.length, QLatin1Char('R'));
    const bool lastRight = !r.rows.isEmpty() && r.rows.last() == allRight;
    // With length 5 and rows "RYNNN RRRRR", "trouvé" is accepted and "perdu" refused; "commencé"
    // is accepted either way, and a found word with no rows is refused.
    return r.state == GridState::Started || (r.state == GridState::Found) == lastRight;
}

bool readGrid(const QStringList& fields, GridResult& r)
{
    if (fields.size() != 7)
        return false;
    r.daily = false;
    // Assigned before the checks, but a result that fails them is dropped by the caller.
    r.token = fields[2];
    r.player = fields[6];
    return readTime(fields[1], r.when) && isToken(r.token) &&
           readNumber(fields[3], kMinWordLength, kMaxWordLength, r.length) && readState(fields[4], r.state) &&
           r.state != GridState::Started &&
           readNumber(fields[5], r.state == GridState::Found ? 1 : 0, kMaxTries, r.tries);
}

QString timeText(const QDateTime& when)
{
    // Written in UTC, so the text ends in Z as readTime requires, and the same moment gives the
    // same key from any time zone.
    return when.toUTC().toString(Qt::ISODateWithMs);
}

// A name is one field: what would split it becomes a space.
QString fieldText(QString text)
{
    for (QChar& c : text)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return text;
}

// Whether `a` tells more of the same grid than `b`.
bool wentFurther(const GridResult& a, const GridResult& b)
{
    // Ended beats started; between two started records, more rows wins; between two ended ones,
    // the earlier end wins; anything else is false, so the record already kept stays.
    if (a.ended() != b.ended())
        return a.ended();
    if (!a.ended() && a.rows.size() != b.rows.size())
        return a.rows.size() > b.rows.size();
    return a.ended() && a.when < b.when;
}

bool comesBefore(const GridResult& a, const GridResult& b)
{
    // Words of the day come first, by number; other grids follow by time, then by token.
    if (a.daily != b.daily)
        return a.daily;
    if (a.daily)
        return a.number < b.number;
    if (a.when != b.when)
        return a.when < b.when;
    return a.token < b.token;
}

} // namespace

QString GridResult::key() const
{
    // For example "jour 14" for a word of the day, or the UTC time, a space and the token for
    // another grid.
    return daily ? QStringLiteral("jour ") + QString::number(number) : timeText(when) + QLatin1Char(' ') + token;
}

StatisticsText parseStatistics(QByteArrayView bytes)
{
    StatisticsText text;
    // A UTF-8 byte-order mark is skipped.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes = bytes.sliced(3);
    // An empty file gives no records and no bad lines, not even a missing header.
    if (bytes.isEmpty())
        return text;
    // The final CR LF leaves an empty last piece, which is skipped below like any empty line.
    const QList<QByteArray> lines = bytes.toByteArray().split('\n');
    int number = 0;
    for (QByteArray line : lines) {
        ++number;
        if (line.endsWith('\r'))
            line.chop(1);
        const QString content = QString::fromUtf8(line);
        if (number == 1) {
            if (content != QLatin1String(kStatisticsHeader))
                text.badLines.push_back(number);
            continue;
        }
        if (content.isEmpty())
            continue;
        const QStringList fields = content.split(QLatin1Char('\t'));
        GridResult result;
        // Invalid UTF-8 does not survive the round trip back to bytes, so such a line is bad;
        // `fields` always has at least one element.
        const bool read = content.toUtf8() == line &&
                          ((fields[0] == QLatin1String(kDailyTag) && readDaily(fields, result)) ||
                           (fields[0] == QLatin1String(kGridTag) && readGrid(fields, result)));
        if (read)
            text.results.push_back(result);
        else
            text.badLines.push_back(number);
    }
    return text;
}

QByteArray serialiseStatistics(const std::vector<GridResult>& results)
{
    QStringList lines{QLatin1String(kStatisticsHeader)};
    for (const GridResult& r : results) {
        QStringList fields;
        if (r.daily)
            fields = {QLatin1String(kDailyTag), QString::number(r.number), timeText(r.when), QString::number(r.length),
                      stateName(r.state), r.rows.join(QLatin1Char(' '))};
        else
            fields = {QLatin1String(kGridTag), timeText(r.when), r.token, QString::number(r.length),
                      stateName(r.state), QString::number(r.tries), fieldText(r.player)};
        lines.append(fields.join(QLatin1Char('\t')));
    }
    // Every line, the last included, ends in CR LF; a word of the day with no rows gets an empty
    // last field, which readDaily reads back as no rows.
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

std::vector<GridResult> mergeResults(const std::vector<GridResult>& disk, const std::vector<GridResult>& mine)
{
    std::vector<GridResult> merged;
    // Maps each key to its record's place in `merged`, so duplicates within one side are joined as
    // well.
    QHash<QString, std::size_t> byKey;
    // Mine first, so that a tie keeps mine.
    for (const std::vector<GridResult>* side : {&mine, &disk})
        for (const GridResult& r : *side) {
            const QString key = r.key();
            const auto at = byKey.constFind(key);
            if (at == byKey.cend()) {
                byKey.insert(key, merged.size());
                merged.push_back(r);
            } else if (wentFurther(r, merged[*at])) {
                merged[*at] = r;
            }
        }
    // A stable sort keeps the order of records that compare equal.
    std::stable_sort(merged.begin(), merged.end(), comesBefore);
    return merged;
}

} // namespace peldo
