// SPDX-License-Identifier: GPL-3.0-or-later
// The result of a word of the day as a player shares it: the tries as coloured squares, no letter of the word.
#pragma once

#include "engine/grid_record.h"
#include "session/statistics_records.h"

#include <QString>

#include <vector>

namespace peldo {

// A revealed row as the statistics keep it: R right place, Y elsewhere, N absent. A refused row is all N,
// whatever its cells showed.
QString rowMarks(const std::vector<CellResult>& marks, Refusal refusal);

// "QUILVANE PELDO — Mot du jour n° 14 — 4/6", then one line per try: 🟥 right place, 🟡 elsewhere, 🟦 absent.
// "X/6" when the word was not found (a word begun and never ended included).
QString shareText(const GridResult& daily);

} // namespace peldo
