// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

namespace peldo {

// The board `boardPicture` in the window's 1024 x 768 layout: where it lies and its size.
inline constexpr int kBoardLeft = 8;
inline constexpr int kBoardTop = 6;
inline constexpr int kBoardWidth = 1000;
inline constexpr int kBoardHeight = 750;

// Pixel geometry of the grid on the board: columns 1..length, rows 1..7 (row 7 is the entry row).
inline constexpr int kColumnPitch = 67;
inline constexpr int kRowPitch = 70;
inline constexpr int kCellWidth = 61;
inline constexpr int kCellHeight = 64;
inline constexpr int kEntryRow = 7;

// Left placement of a grid of `length` columns, centred near x 502.
constexpr int gridLeftFor(int length) { return 500 - (kColumnPitch * length + 97) / 2; }

// Anchors x(c) and y(r).
constexpr int columnX(int left, int column) { return kColumnPitch * column + left; }
constexpr int rowY(int row) { return kRowPitch * row; }

// The cell's rectangle; QRect's right() and bottom() are the last pixels, so its width and height are
// the 61 x 64 that the excluded right and bottom edges leave.
inline QRect cellRect(int left, int column, int row)
{
    return QRect(columnX(left, column) - 14, rowY(row) - 26, kCellWidth, kCellHeight);
}

// Top-left corner of a letter placed before a reveal (typed, given or known letters, and the blanks).
inline QPoint setLetterPosition(int left, int column, int row)
{
    return QPoint(columnX(left, column), rowY(row) - 18);
}

// Top-left corner of a letter of the proposal being revealed.
inline QPoint revealLetterPosition(int left, int column, int row)
{
    return QPoint(columnX(left, column) + 2, rowY(row) - 20);
}

// Where the white band between a revealed cell's outline and its letter box is filled from.
inline QPoint fillSeed(int left, int column, int row)
{
    return QPoint(columnX(left, column) - 5, rowY(row) - 17);
}

} // namespace peldo
