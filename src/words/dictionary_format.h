// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace peldo {

// Every byte of a dictionary file is the letter's code plus this offset (mod 256).
// With 100, "A".."Z" are stored as 165..190: never 13 (line end) nor 26 (end of text).
// The dictionary generator in tools/ reads this value from here.
inline constexpr std::uint8_t decalage = 100;

inline constexpr int kMinWordLength = 5;
inline constexpr int kMaxWordLength = 10;
inline constexpr int kTableSlots = 20001;

// "A.frd" holds the 5-letter words, ... "F.frd" the 10-letter words.
inline constexpr char dictionaryFileLetter(int length) { return char('A' + (length - kMinWordLength)); }

} // namespace peldo
