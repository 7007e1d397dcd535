// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/textured_panel.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace peldo {
namespace {

struct TileCase {
    const char* name;
    QSize bitmap;
    QSize panel;
    std::vector<QRect> tiles;
};

// The face of a panel: inside its 1-pixel bevel.
QRect faceOf(const QSize& panel)
{
    return QRect(1, 1, panel.width() - 2, panel.height() - 2);
}

std::vector<QRect> grid(const std::vector<int>& xs, const std::vector<int>& widths, const std::vector<int>& ys,
                        const std::vector<int>& heights)
{
    std::vector<QRect> tiles;
    for (std::size_t row = 0; row < ys.size(); ++row)
        for (std::size_t col = 0; col < xs.size(); ++col)
            tiles.emplace_back(xs[col], ys[row], widths[col], heights[row]);
    return tiles;
}

void PrintTo(const TileCase& c, std::ostream* out) { *out << c.name; }

class TileBitmapTable : public ::testing::TestWithParam<TileCase> {};

TEST_P(TileBitmapTable, LaysTilesInRowsFromTheTopLeftCutAtTheEdges)
{
    const TileCase& c = GetParam();
    EXPECT_EQ(tileRectangles(faceOf(c.panel), c.bitmap), c.tiles);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, TileBitmapTable,
    ::testing::Values(
        // A small texture repeats: rows at 1, 41, 81 (the last 19 high), columns at 1..401 (the last 50 wide).
        TileCase{"small", {100, 40}, {452, 101},
                 grid({1, 101, 201, 301, 401}, {100, 100, 100, 100, 50}, {1, 41, 81}, {40, 40, 19})},
        // The message panel: one tile, the texture's bottom row cut off.
        TileCase{"message", {450, 100}, {452, 101}, {QRect(1, 1, 450, 99)}},
        // A texture larger than the panel shows its top-left part only.
        TileCase{"large", {600, 300}, {200, 200}, {QRect(1, 1, 198, 198)}},
        // Exact fit: no cut tiles.
        TileCase{"exact", {50, 25}, {102, 52}, grid({1, 51}, {50, 50}, {1, 26}, {25, 25})},
        // Nothing for a panel of 2 pixels or less, or an empty texture.
        TileCase{"narrow", {10, 10}, {2, 100}, {}}, TileCase{"flat", {10, 10}, {100, 2}, {}},
        TileCase{"empty texture", {0, 0}, {452, 101}, {}}, TileCase{"zero-wide texture", {0, 40}, {452, 101}, {}},
        TileCase{"three pixels", {10, 10}, {3, 3}, {QRect(1, 1, 1, 1)}}),
    [](const ::testing::TestParamInfo<TileCase>& info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

QImage quarters()
{
    // A 4 x 2 texture with a distinct colour in each pixel.
    QImage texture(4, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            texture.setPixel(x, y, qRgb(40 * x, 100 * y, 200));
    return texture;
}

TEST(MessagePanel, PaintsTheTextureInsideItsBevelAtItsOwnSize)
{
    MessagePanel panel;
    panel.resize(11, 6);
    panel.setTexture(quarters());
    const QImage face = panel.grab().toImage();
    EXPECT_EQ(face.pixel(1, 1), quarters().pixel(0, 0));
    EXPECT_EQ(face.pixel(4, 2), quarters().pixel(3, 1));
    EXPECT_EQ(face.pixel(5, 3), quarters().pixel(0, 0)); // next tile, next row
    EXPECT_EQ(face.pixel(9, 4), quarters().pixel(0, 1)); // last column cut to 1 pixel
    // The bevel stays: light along the top-left, not the texture.
    EXPECT_NE(face.pixel(0, 0), quarters().pixel(0, 0));
    EXPECT_NE(face.pixel(10, 5), quarters().pixel(0, 0));
}

TEST(MessagePanel, StartsEmptyAt200By200AndKeepsItsOwnCopy)
{
    MessagePanel panel;
    EXPECT_EQ(panel.size(), QSize(200, 200));
    EXPECT_TRUE(panel.Texture().isNull());
    QImage texture = quarters();
    panel.setTexture(texture);
    texture.fill(Qt::black);
    EXPECT_EQ(panel.Texture().pixel(3, 1), quarters().pixel(3, 1));
}

// A texture given by its source is made once, at the first painting, and painted as one given outright.
TEST(MessagePanel, MakesATextureGivenByItsSourceAtTheFirstPaintingOnly)
{
    MessagePanel panel;
    panel.resize(11, 6);
    int made = 0;
    panel.setTextureSource([&made] {
        ++made;
        return quarters();
    });
    EXPECT_EQ(made, 0);
    const QImage face = panel.grab().toImage();
    EXPECT_EQ(made, 1);
    EXPECT_EQ(face.pixel(4, 2), quarters().pixel(3, 1));
    panel.grab();
    EXPECT_EQ(panel.Texture().pixel(3, 1), quarters().pixel(3, 1));
    EXPECT_EQ(made, 1);
    // A texture given outright replaces a source not yet used.
    panel.setTextureSource([&made] {
        ++made;
        return QImage();
    });
    panel.setTexture(quarters());
    panel.grab();
    EXPECT_EQ(made, 1);
}

} // namespace
} // namespace peldo
