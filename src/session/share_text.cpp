// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/share_text.h"

namespace peldo {

// One character per cell: 'R' for RightPlace, 'Y' for Misplaced, 'N' otherwise. Any refusal turns
// the whole row into 'N's.
QString rowMarks(const std::vector<CellResult>& marks, Refusal refusal)
{
    QString row;
    for (CellResult mark : marks) {
        if (refusal != Refusal::None)
            row += QLatin1Char('N');
        else
            row += QLatin1Char(mark == CellResult::RightPlace ? 'R' : mark == CellResult::Misplaced ? 'Y' : 'N');
    }
    return row;
}

QString shareText(const GridResult& daily)
{
    const bool found = daily.state == GridState::Found;
    // The score is the number of rows when the word was found, or "X" when it was not, out of
    // kMaxTries.
    QString text = QStringLiteral("QUILVANE PELDO — Mot du jour n° %1 — %2/%3")
                       .arg(daily.number)
                       .arg(found ? QString::number(daily.rows.size()) : QStringLiteral("X"))
                       .arg(kMaxTries);
    for (const QString& row : daily.rows) {
        text += QLatin1Char('\n');
        // Each row produced by rowMarks becomes one line of symbols: 'R' gives a red square, 'Y' a
        // yellow circle, and anything else a blue square.
        for (QChar mark : row)
            text += mark == QLatin1Char('R')   ? QStringLiteral("🟥")
                    : mark == QLatin1Char('Y') ? QStringLiteral("🟡")
                                               : QStringLiteral("🟦");
    }
    return text;
}

} // namespace peldo
