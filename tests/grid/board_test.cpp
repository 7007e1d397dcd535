// SPDX-License-Identifier: GPL-3.0-or-later
// The board's primitives, read back pixel by pixel.
#include "engine/game_state.h"
#include "grid/board.h"
#include "grid/geometry.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <QFontInfo>

namespace peldo {
namespace {

// Its three bytes are equal, so it reads the same in Windows and Qt byte order; it differs from
// every drawing colour used here, so each painted pixel shows as a change.
constexpr int kGrey = 0x5A5A5A;

// bgr is in Windows byte order and goes through toQColor; the default size is the board's own.
QImage plain(int bgr, int width = kBoardWidth, int height = kBoardHeight)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(toQColor(bgr));
    return image;
}

class BoardTest : public ::testing::Test {
protected:
    // Each test starts on a grey board with black pen and glyphs, and a bold face asked for at 35
    // that the font test expects to come out at 47 pixels.
    BoardTest()
    {
        board.reset(plain(kGrey));
        board.setFont(boardFont(QStringLiteral("courier new"), 35, true));
        board.setPenColor(kBlack);
        board.setFontColor(kBlack);
    }

    // Pixels of `area` that differ from `before`, as their bounding rectangle (empty when none).
    QRect changed(const QImage& before, QRect area = QRect()) const
    {
        // A null area means the whole picture; any other is clipped to it, so the scan-line reads
        // below stay in bounds.
        area = area.isNull() ? before.rect() : area & before.rect();
        QRect r;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
            const auto* now = reinterpret_cast<const QRgb*>(board.image().constScanLine(y));
            for (int x = area.left(); x <= area.right(); ++x)
                if (was[x] != now[x])
                    r |= QRect(x, y, 1, 1);
        }
        return r;
    }

    Board board;
};

TEST_F(BoardTest, ColoursConvertBetweenWindowsOrderAndQt)
{
    EXPECT_EQ(toQColor(kNavy), QColor(0, 0, 128));
    EXPECT_EQ(toQColor(kRed), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(kYellow), QColor(255, 255, 0));
    // 0x123456 has three different bytes, so a swap of the red and blue bytes would fail its round
    // trip.
    for (int bgr : {kNavy, kWhite, kYellow, kRed, kBlack, 0x123456})
        EXPECT_EQ(toBgr(toQColor(bgr).rgb()), bgr);
}

TEST_F(BoardTest, FontIsAFixedPitchFaceOf47PixelsThatFitsTheGrid)
{
    const QFontInfo info(board.font());
    // Either the requested face or a substitute with the same metrics is accepted.
    EXPECT_TRUE(info.family() == QStringLiteral("Liberation Mono") || info.family() == QStringLiteral("Courier New"))
        << info.family().toStdString();
    EXPECT_TRUE(info.fixedPitch());
    EXPECT_TRUE(info.bold());
    EXPECT_EQ(info.pixelSize(), 47);
    const QRect space = board.textBox(0, 0, " ");
    // Fixed pitch: each capital letter takes exactly the box of a space.
    for (char c = 'A'; c <= 'Z'; ++c)
        EXPECT_EQ(board.textBox(0, 0, QByteArrayView(&c, 1)), space) << c;
    // Courier New's metrics: an advance of about 0.6 em and a line of about 1.13 em.
    EXPECT_NEAR(space.width(), 28, 1);
    EXPECT_NEAR(space.height(), 53, 2);
}

// Every letter, upper case as typed and lower case as refused, at both letter positions.
class LetterBoxTest : public BoardTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LetterBoxTest, EveryLetterStaysInsideItsCellOutline)
{
    // false draws at the position used while typing, true at the position used when the word is
    // revealed.
    const bool revealed = GetParam();
    const int left = gridLeftFor(10);
    // The cell less its one-pixel outline: a letter must not touch the outline.
    const QRect inner = cellRect(left, 10, 7).adjusted(1, 1, -1, -1);
    const QPoint at = revealed ? revealLetterPosition(left, 10, 7) : setLetterPosition(left, 10, 7);
    board.setBrushColor(kNavy);
    // Lower case letters are drawn too, as they must also fit.
    const QByteArray letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    for (char c : letters) {
        board.reset(plain(kGrey));
        const QImage before = board.image();
        board.drawText(at, QByteArrayView(&c, 1));
        // Changes are searched 60 pixels around the cell, so a mark that leaks out is seen instead
        // of clipped away.
        const QRect marks = changed(before, inner.adjusted(-60, -60, 60, 60));
        EXPECT_TRUE(inner.contains(marks)) << c << " paints outside the cell";
        // The navy brush fills the whole text box over grey, so the changed pixels must cover
        // exactly the box textBox reports.
        EXPECT_EQ(marks, board.textBox(at.x(), at.y(), QByteArrayView(&c, 1))) << c << " is not on a full box";
    }
}

INSTANTIATE_TEST_SUITE_P(SetAndRevealPositions, LetterBoxTest, ::testing::Values(false, true));

TEST_F(BoardTest, ASpaceCoversALetterExactly)
{
    board.setBrushColor(kNavy);
    const QPoint at = setLetterPosition(gridLeftFor(6), 3, 7);
    // The space alone gives the reference: only the brush-coloured box.
    board.drawText(at, " ");
    const QImage spaceOnly = board.image();
    for (char c = 'A'; c <= 'Z'; ++c) {
        board.reset(plain(kGrey));
        board.drawText(at, QByteArrayView(&c, 1));
        EXPECT_NE(board.image(), spaceOnly) << c;
        board.drawText(at, " ");
        // Drawing a space over the letter must restore the reference, so the box covers every
        // pixel the glyph touched.
        EXPECT_EQ(board.image(), spaceOnly) << c << " leaves a mark";
    }
}

TEST_F(BoardTest, TextBoxTakesTheBrushAndGlyphsTheFontColour)
{
    board.setBrushColor(kRed);
    board.drawText(100, 100, "H");
    const QRect box = board.textBox(100, 100, "H");
    int black = 0;
    int red = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            // Glyph pixels take the font colour and the rest of the box takes the brush; more than
            // half the box must be brush red.
            black += board.colorAt(x, y) == kBlack;
            red += board.colorAt(x, y) == kRed;
        }
    EXPECT_GT(black, 50);
    EXPECT_GT(red, box.width() * box.height() / 2);
    // The pixels just outside the box's left and right edges are left grey.
    EXPECT_EQ(board.colorAt(box.left() - 1, box.top()), kGrey);
    EXPECT_EQ(board.colorAt(box.right() + 1, box.bottom()), kGrey);
}

TEST_F(BoardTest, RectangleExcludesRightAndBottomEdges)
{
    board.setBrushColor(kWhite);
    const QRect cell = cellRect(gridLeftFor(6), 1, 1); // x 304..364, y 44..107
    board.rectangle(cell);
    // The black outline lies on both ends of the cell's span in x and y, the white fill strictly
    // inside, and one pixel past either end stays grey.
    EXPECT_EQ(board.colorAt(304, 44), kBlack);
    EXPECT_EQ(board.colorAt(364, 80), kBlack);
    EXPECT_EQ(board.colorAt(330, 107), kBlack);
    EXPECT_EQ(board.colorAt(305, 45), kWhite);
    EXPECT_EQ(board.colorAt(363, 106), kWhite);
    EXPECT_EQ(board.colorAt(365, 80), kGrey);
    EXPECT_EQ(board.colorAt(330, 108), kGrey);
    EXPECT_EQ(board.colorAt(303, 80), kGrey);
}

TEST_F(BoardTest, EllipseIsAClosedDiscInscribedInTheCell)
{
    board.setBrushColor(kYellow);
    const QRect cell = cellRect(gridLeftFor(6), 2, 2);
    board.ellipse(cell);
    const QPoint centre = cell.center();
    EXPECT_EQ(board.colorAt(centre.x(), centre.y()), kYellow);
    // The corners lie outside an inscribed disc, so they keep the background.
    for (QPoint corner : {cell.topLeft(), cell.topRight(), cell.bottomLeft(), cell.bottomRight()})
        EXPECT_EQ(board.colorAt(corner.x(), corner.y()), kGrey);
    // It touches the four edges of the cell and nothing beyond them.
    EXPECT_EQ(board.colorAt(cell.left(), centre.y()), kBlack);
    EXPECT_EQ(board.colorAt(cell.right(), centre.y()), kBlack);
    EXPECT_EQ(board.colorAt(centre.x(), cell.top()), kBlack);
    EXPECT_EQ(board.colorAt(centre.x(), cell.bottom()), kBlack);
    // The disc reaches all four edges, so the bounding box of every change is the cell itself and
    // nothing beyond it.
    EXPECT_EQ(changed(plain(kGrey)), cell);
    // The outline is closed: a fill from a corner does not leak into the disc.
    board.setBrushColor(kNavy);
    // A fill of grey from the corner outside the disc must stop at its outline.
    board.floodFill(cell.left(), cell.top(), kGrey);
    EXPECT_EQ(board.colorAt(centre.x(), centre.y()), kYellow);
    EXPECT_EQ(board.colorAt(cell.left() + 1, cell.top() + 1), kNavy);
}

TEST_F(BoardTest, FloodFillPaintsTheConnectedRegionUpToTheOutline)
{
    const int left = gridLeftFor(6);
    board.setBrushColor(kWhite);
    board.rectangle(cellRect(left, 1, 1));
    board.rectangle(cellRect(left, 2, 1));
    // A letter inside cell 1,1 forces the fill to flow around the glyph.
    board.drawText(revealLetterPosition(left, 1, 1), "W");
    board.setBrushColor(kRed);
    // Only white pixels joined to the seed turn red; the second cell shares no open path with the
    // first.
    board.floodFill(fillSeed(left, 1, 1), kWhite);
    const QRect inner = cellRect(left, 1, 1).adjusted(1, 1, -1, -1);
    const QPoint letter = revealLetterPosition(left, 1, 1);
    const QRect box = board.textBox(letter.x(), letter.y(), "W");
    for (int y = inner.top(); y <= inner.bottom(); ++y)
        for (int x = inner.left(); x <= inner.right(); ++x)
            if (!box.contains(x, y)) {
                // ASSERT stops at the first wrong pixel instead of reporting a whole cell of them.
                ASSERT_EQ(board.colorAt(x, y), kRed) << x << "," << y;
            }
    // The outline, the neighbouring cell's inside and the grey outside the grid keep their
    // colours.
    EXPECT_EQ(board.colorAt(cellRect(left, 1, 1).left(), inner.top()), kBlack);
    EXPECT_EQ(board.colorAt(cellRect(left, 2, 1).center().x(), cellRect(left, 2, 1).center().y()), kWhite);
    EXPECT_EQ(board.colorAt(5, 5), kGrey);
}

TEST_F(BoardTest, FloodFillIsFourConnected)
{
    board.reset(plain(kBlack, 10, 10));
    QImage image = board.image();
    // Two white pixels that touch only at a corner: a 4-connected fill from one must not reach the
    // other.
    image.setPixel(2, 2, toQColor(kWhite).rgb());
    image.setPixel(3, 3, toQColor(kWhite).rgb());
    board.reset(image);
    board.setBrushColor(kRed);
    board.floodFill(2, 2, kWhite);
    EXPECT_EQ(board.colorAt(2, 2), kRed);
    EXPECT_EQ(board.colorAt(3, 3), kWhite);
}

struct UnchangedFill {
    const char* name;
    int x;
    int y;
    int color;
    int brush;
};

class FloodFillLeavesBoardTest : public BoardTest, public ::testing::WithParamInterface<UnchangedFill> {};

TEST_P(FloodFillLeavesBoardTest, Unchanged)
{
    const UnchangedFill& c = GetParam();
    QImage image = plain(kWhite);
    // One pixel a single step off white, so a fill of white seeded there must do nothing.
    image.setPixel(500, 300, toQColor(0xFFFFFE).rgb());
    board.reset(image);
    const QImage before = board.image();
    board.setBrushColor(c.brush);
    board.floodFill(c.x, c.y, c.color);
    EXPECT_EQ(board.image(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, FloodFillLeavesBoardTest,
    ::testing::Values(UnchangedFill{"SeedNotPureWhite", 500, 300, kWhite, kRed},
                      UnchangedFill{"SeedOfAnotherColour", 10, 10, kNavy, kRed},
                      UnchangedFill{"BrushEqualsTheColourReplaced", 10, 10, kWhite, kWhite},
                      UnchangedFill{"SeedLeftOfTheBoard", -5, 10, kWhite, kRed},
                      UnchangedFill{"SeedBelowTheBoard", 10, kBoardHeight, kWhite, kRed}),
    [](const ::testing::TestParamInfo<UnchangedFill>& info) { return std::string(info.param.name); });

TEST_F(BoardTest, FloodFillCoversAWholeBoardWithoutRecursion)
{
    board.reset(plain(kWhite));
    // A comb of walls makes a long winding region.
    board.setBrushColor(kBlack);
    // A wall every 20 pixels from x 10; where x % 40 is 10 (x 10, 50...) it starts at the top with
    // a gap at the bottom, and the walls between start 10 down, leaving a gap at the top, so the
    // white region snakes across the whole width.
    for (int x = 10; x < kBoardWidth; x += 20)
        board.rectangle(QRect(x, x % 40 == 10 ? 0 : 10, 1, kBoardHeight - 10));
    board.setBrushColor(kNavy);
    board.floodFill(0, 0, kWhite);
    // The far corner is reached only at the end of the winding path; x 15 lies in the channel
    // between the first two walls.
    EXPECT_EQ(board.colorAt(kBoardWidth - 1, kBoardHeight - 1), kNavy);
    EXPECT_EQ(board.colorAt(15, 300), kNavy);
}

TEST_F(BoardTest, PrimitivesAreClippedToThePicture)
{
    board.reset(plain(kGrey, 40, 30));
    board.setBrushColor(kRed);
    // Each shape reaches past the edges of the 40 by 30 picture.
    board.rectangle(QRect(-10, -10, 61, 64));
    board.ellipse(QRect(20, 10, 61, 64));
    board.drawText(30, 20, "M");
    EXPECT_EQ(board.image().size(), QSize(40, 30));
    EXPECT_EQ(board.colorAt(5, 5), kRed);
    // A read outside the picture gives -1.
    EXPECT_EQ(board.colorAt(40, 5), -1);
}

TEST_F(BoardTest, ResetTakesTheBackgroundAtItsOwnSize)
{
    board.reset(plain(kNavy, 800, 600));
    EXPECT_EQ(board.image().size(), QSize(800, 600));
    EXPECT_EQ(board.colorAt(799, 599), kNavy);
    // Settings outlive a reset.
    board.setBrushColor(kYellow);
    board.reset(plain(kGrey));
    // The brush colour is kept across a reset of the picture.
    EXPECT_EQ(board.brushColor(), kYellow);
}

} // namespace
} // namespace peldo
