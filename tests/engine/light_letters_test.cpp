// SPDX-License-Identifier: GPL-3.0-or-later
// "Lettres claires": letters on navy are drawn light; every other pixel is the board of the default colours.
#include "doubles/grid_rig.h"

#include <set>
#include <utility>

namespace peldo::testing {
namespace {

using Cell = std::pair<int, int>; // column, row

// Secret TERRE, proposal TREET (red, yellow, yellow, yellow, navy), then T and E typed in the entry row.
QImage playedBoard(bool light)
{
    GridRig rig;
    rig.changeOptions([light](GameOptions& o) { o.lightLetters = light; });
    rig.startGrid(QStringLiteral("TERRE"), {QStringLiteral("TREET")});
    rig.proposeWord(QStringLiteral("TREET"));
    rig.typeWord(QStringLiteral("TE"));
    return rig.board().image();
}

int countColour(const QImage& image, const QRect& area, int colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += toBgr(image.pixel(x, y)) == colour;
    return n;
}

TEST(LightLetters, OnlyTheLettersOnNavyChangeAndTheyTurnLight)
{
    const QImage dark = playedBoard(false);
    const QImage light = playedBoard(true);
    const int left = gridLeftFor(5);

    std::set<Cell> changed;
    for (int y = 0; y < dark.height(); ++y)
        for (int x = 0; x < dark.width(); ++x)
            if (dark.pixel(x, y) != light.pixel(x, y))
                for (int c = 1; c <= 5; ++c)
                    for (int r = 1; r <= kEntryRow; ++r)
                        if (cellRect(left, c, r).contains(x, y))
                            changed.insert({c, r});
    // The absent T of row 1, the known T of row 2, the two typed letters; never the red or yellow cells.
    EXPECT_EQ(changed, (std::set<Cell>{{5, 1}, {1, 2}, {1, kEntryRow}, {2, kEntryRow}}));

    for (const Cell& cell : changed) {
        const QRect inside = cellRect(left, cell.first, cell.second).adjusted(1, 1, -1, -1);
        EXPECT_GT(countColour(light, inside, kLightLetter), 20) << cell.first << "," << cell.second;
        EXPECT_EQ(countColour(light, inside, kBlack), 0) << cell.first << "," << cell.second;
        EXPECT_GT(countColour(dark, inside, kBlack), 20) << cell.first << "," << cell.second;
        EXPECT_EQ(countColour(dark, inside, kLightLetter), 0) << cell.first << "," << cell.second;
    }
    // The red and yellow cells keep black letters.
    for (int c = 1; c <= 4; ++c)
        EXPECT_GT(countColour(light, cellRect(left, c, 1).adjusted(1, 1, -1, -1), kBlack), 20) << c;
}

TEST(LightLetters, AWideLetterKeepsItsShapeWhenItsCellIsFinished)
{
    // The fill that finishes a revealed cell replaces pure white; the light letter is not pure white.
    GridRig rig;
    rig.changeOptions([](GameOptions& o) { o.lightLetters = true; });
    rig.startGrid(QStringLiteral("TERRE"), {QStringLiteral("TWWWW")});
    rig.proposeWord(QStringLiteral("TWWWW"));
    const QRect inside = rig.cell(2, 1).adjusted(1, 1, -1, -1);
    EXPECT_GT(countColour(rig.board().image(), inside, kLightLetter), 20);
    EXPECT_EQ(countColour(rig.board().image(), inside, kWhite), 0);
}

} // namespace
} // namespace peldo::testing
