// SPDX-License-Identifier: GPL-3.0-or-later
// The board's sharp picture: the same grid painted at two and three times the size.
#include "doubles/grid_rig.h"

#include <functional>

namespace peldo::testing {
namespace {

// A grid played in stages: secret TERRE; TREET (red, yellow discs, navy) and TWWWW revealed; then letters
// typed, one erased, and typed again in the entry row. Light letters on, so both letter colours are drawn.
const std::vector<std::function<void(GridRig&)>> kStages = {
    [](GridRig& rig) {
        rig.changeOptions([](GameOptions& o) { o.lightLetters = true; });
        rig.startGrid(QStringLiteral("TERRE"), {QStringLiteral("TREET"), QStringLiteral("TWWWW")});
    },
    [](GridRig& rig) { rig.proposeWord(QStringLiteral("TREET")); },
    [](GridRig& rig) { rig.proposeWord(QStringLiteral("TWWWW")); },
    [](GridRig& rig) {
        rig.typeWord(QStringLiteral("TEW"));
        rig.press(kKeyBackspace);
        rig.typeWord(QStringLiteral("R"));
    },
};

// Whether the 1x pixel `p` is one whose colour the sharp picture must repeat exactly at its block's centre:
// not within a pixel of a letter box (the glyphs are drawn anew at each size) and not within a pixel of a
// disc's ring (the 1x ring is pixel-stepped, the sharp one smooth).
bool comparable(GridRig& rig, QPoint p)
{
    const QImage& image = rig.board().image();
    for (int c = 1; c <= 5; ++c)
        for (int r = 1; r <= kEntryRow; ++r) {
            const int left = rig.state().gridLeft;
            for (QPoint at : {setLetterPosition(left, c, r), revealLetterPosition(left, c, r)})
                if (rig.board().textBox(at.x(), at.y(), "M").adjusted(-1, -1, 1, 1).contains(p))
                    return false;
            const QRect cell = rig.cell(c, r);
            if (cell.contains(p) && rig.bandColor(c, r) == kYellow)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        if (cell.contains(p + QPoint(dx, dy)) &&
                            toBgr(image.pixel(p + QPoint(dx, dy))) == kBlack)
                            return false;
        }
    return true;
}

class SharpBoard : public ::testing::TestWithParam<int> {};

TEST_P(SharpBoard, EveryBlockCentreHasTheColourOfItsPixel)
{
    const int k = GetParam();
    GridRig rig;
    rig.board().setSharpFactor(k);
    for (const auto& stage : kStages)
        stage(rig);
    const QImage& plain = rig.board().image();
    const QImage& sharp = rig.board().sharpImage();
    ASSERT_EQ(sharp.size(), plain.size() * k);
    int compared = 0;
    int wrong = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb want = plain.pixel(x, y);
            if (sharp.pixel(k * x + k / 2, k * y + k / 2) == want)
                ++compared;
            else if (comparable(rig, QPoint(x, y)) && ++wrong <= 5)
                ADD_FAILURE() << "at " << x << "," << y << ": " << std::hex << want << " became "
                              << sharp.pixel(k * x + k / 2, k * y + k / 2);
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(compared, plain.width() * plain.height() * 9 / 10);
}

TEST_P(SharpBoard, ThePlainPictureIsTheSameWhateverTheFactor)
{
    GridRig plainRig;
    GridRig sharpRig;
    sharpRig.board().setSharpFactor(GetParam());
    for (const auto& stage : kStages) {
        stage(plainRig);
        stage(sharpRig);
        EXPECT_EQ(sharpRig.board().image(), plainRig.board().image());
    }
    EXPECT_TRUE(plainRig.board().sharpImage().isNull());
}

INSTANTIATE_TEST_SUITE_P(Factors, SharpBoard, ::testing::Values(2, 3));

TEST(SharpBoardFactor, AChangeMidGridRepaintsAsIfPaintedAtTheNewFactorFromTheStart)
{
    // The factor set before each stage, and after the last one.
    const std::vector<int> factors = {2, 2, 3, 1, 2};
    GridRig changing;
    for (std::size_t stage = 0; stage < factors.size(); ++stage) {
        const int k = factors[stage];
        changing.board().setSharpFactor(k);
        GridRig steady;
        steady.board().setSharpFactor(k);
        for (std::size_t done = 0; done < stage; ++done)
            kStages[done](steady);
        EXPECT_EQ(changing.board().sharpFactor(), k);
        // At factor 1 the sharp picture is gone.
        EXPECT_EQ(changing.board().sharpImage().isNull(), k == 1) << "before stage " << stage;
        EXPECT_TRUE(changing.board().sharpImage() == steady.board().sharpImage()) << "before stage " << stage;
        if (stage < kStages.size())
            kStages[stage](changing);
    }
}

TEST(SharpBoardFactor, TypingAndErasingForeverKeepsTheRecordSmall)
{
    GridRig rig;
    kStages[0](rig);
    const std::size_t atStart = rig.board().rememberedSteps();
    for (int i = 0; i < 200; ++i) {
        rig.typeWord(QStringLiteral("TE"));
        rig.press(kKeyBackspace);
        rig.press(kKeyBackspace);
    }
    EXPECT_LE(rig.board().rememberedSteps(), atStart + 2);
    // What the record kept still paints the same picture.
    rig.typeWord(QStringLiteral("TR"));
    rig.board().setSharpFactor(2);
    GridRig steady;
    steady.board().setSharpFactor(2);
    kStages[0](steady);
    steady.typeWord(QStringLiteral("TR"));
    EXPECT_TRUE(rig.board().sharpImage() == steady.board().sharpImage());
}

TEST(SharpBoardFactor, OnlyWhatTheBoardShowsIsKeptSharp)
{
    // A background larger than the board (the largest a player's picture may be) is seen through the
    // board's 1000 x 750 only: the sharp picture covers that, not nine times the whole picture.
    QImage large(4096, 4096, QImage::Format_RGB32);
    large.fill(Qt::white);
    large.setPixel(999, 749, qRgb(255, 0, 0));
    Board board;
    board.reset(large);
    board.setSharpFactor(3);
    ASSERT_EQ(board.sharpImage().size(), QSize(3000, 2250));
    // The board's last pixel, red, is the sharp picture's last block (smoothing may blend its edge).
    const QRgb corner = board.sharpImage().pixel(3 * 999 + 1, 3 * 749 + 1);
    EXPECT_TRUE(qRed(corner) > 200 && qGreen(corner) < 100) << std::hex << corner;
    // A smaller background keeps its own size.
    board.reset(QImage(400, 300, QImage::Format_RGB32));
    EXPECT_EQ(board.sharpImage().size(), QSize(1200, 900));
}

} // namespace
} // namespace peldo::testing
