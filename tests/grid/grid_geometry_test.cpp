// SPDX-License-Identifier: GPL-3.0-or-later
// Where the grid's cells and letters stand on the board, for every word length.
#include "grid/board.h"
#include "grid/geometry.h"

#include <gtest/gtest.h>

namespace peldo {
namespace {

struct Placement {
    int length;
    int left;
};

class GridGeometryTest : public ::testing::TestWithParam<Placement> {};

TEST_P(GridGeometryTest, GridIsCentredAndInsideTheBoard)
{
    const auto [length, left] = GetParam();
    EXPECT_EQ(gridLeftFor(length), left);
    const QRect first = cellRect(left, 1, 1);
    const QRect last = cellRect(left, length, kEntryRow);
    const QRect grid = first | last;
    EXPECT_NEAR((grid.left() + grid.right() + 1) / 2.0, 502, 1.5);
    EXPECT_TRUE(QRect(170, 44, 834 - 170, 528 - 44).contains(grid));
    EXPECT_TRUE(QRect(0, 0, kBoardWidth, kBoardHeight).contains(grid));
    // The column-0 seed, used when a pending colour is finished at the start of a reveal, is left of the grid.
    EXPECT_EQ(fillSeed(left, 0, 1).x(), left - 5);
    EXPECT_LT(fillSeed(left, 0, 1).x(), grid.left());
}

TEST_P(GridGeometryTest, CellsAre61By64WithSixPixelGaps)
{
    const auto [length, left] = GetParam();
    for (int c = 1; c <= length; ++c)
        for (int r = 1; r <= kEntryRow; ++r) {
            const QRect cell = cellRect(left, c, r);
            EXPECT_EQ(cell.size(), QSize(61, 64));
            EXPECT_EQ(cell.left(), 67 * c + left - 14);
            EXPECT_EQ(cell.top(), 70 * r - 26);
            if (c > 1) {
                EXPECT_EQ(cell.left() - cellRect(left, c - 1, r).right() - 1, 6);
            }
            if (r > 1) {
                EXPECT_EQ(cell.top() - cellRect(left, c, r - 1).bottom() - 1, 6);
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Lengths, GridGeometryTest,
                         ::testing::Values(Placement{5, 284}, Placement{6, 251}, Placement{7, 217},
                                           Placement{8, 184}, Placement{9, 150}, Placement{10, 117}),
                         [](const ::testing::TestParamInfo<Placement>& info) {
                             return "Length" + std::to_string(info.param.length);
                         });

TEST(GridGeometry, SixLetterGridExample)
{
    const int left = gridLeftFor(6);
    // Right and bottom edges excluded: column 1 spans x 304 to 365, row 1 y 44 to 108.
    EXPECT_EQ(cellRect(left, 1, 1), QRect(QPoint(304, 44), QPoint(364, 107)));
    EXPECT_EQ(cellRect(left, 6, 1).left(), 639);
    EXPECT_EQ(cellRect(left, 6, 1).right() + 1, 700);
    EXPECT_EQ(setLetterPosition(left, 1, 1), QPoint(318, 52));
    EXPECT_EQ(revealLetterPosition(left, 1, 1), QPoint(320, 50));
    EXPECT_EQ(fillSeed(left, 1, 1), cellRect(left, 1, 1).topLeft() + QPoint(9, 9));
    // The entry row.
    EXPECT_EQ(cellRect(left, 1, kEntryRow).top(), 464);
    EXPECT_EQ(cellRect(left, 1, kEntryRow).bottom() + 1, 528);
    EXPECT_EQ(setLetterPosition(left, 4, kEntryRow), QPoint(67 * 4 + left, 472));
}

} // namespace
} // namespace peldo
