// SPDX-License-Identifier: GPL-3.0-or-later
// The background picture decoder against files that declare more than they hold.
#include "grid/background.h"
#include "support/plain_jpeg.h"

#include <gtest/gtest.h>

#include <QImage>

#include <sys/resource.h>

namespace peldo {
namespace {

using testing::jpegDeclaring;

long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct DeclaredSize {
    const char* name;
    int width;
    int height;
    bool progressive;
    bool decodes;
};

class BackgroundDeclaredSize : public ::testing::TestWithParam<DeclaredSize> {};

// The declared size is checked as soon as the header is read: a few hundred bytes declaring a huge picture
// take no memory for it, whether the file is baseline or progressive.
TEST_P(BackgroundDeclaredSize, HugeDeclaredSizesAreRefusedBeforeDecoding)
{
    const DeclaredSize& c = GetParam();
    const QByteArray jpeg = jpegDeclaring(c.width, c.height, c.progressive);
    ASSERT_FALSE(jpeg.isEmpty());
    ASSERT_LT(jpeg.size(), 1024);
    const long before = peakResidentKilobytes();
    const QImage picture = decodeJpeg(jpeg);
    EXPECT_EQ(!picture.isNull(), c.decodes);
    if (c.decodes) {
        EXPECT_EQ(picture.size(), QSize(c.width, c.height));
    }
    EXPECT_LT(peakResidentKilobytes() - before, 256 * 1024) << "kilobytes taken by the decoder";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, BackgroundDeclaredSize,
    ::testing::Values(DeclaredSize{"boardSize", 1000, 750, false, true},
                      DeclaredSize{"widestAllowed", kMaxBackgroundSide, 16, true, true},
                      DeclaredSize{"oneColumnTooWide", kMaxBackgroundSide + 1, 16, false, false},
                      DeclaredSize{"oneRowTooTall", 16, kMaxBackgroundSide + 1, true, false},
                      DeclaredSize{"formerlyAcceptedGiant", 16384, 16384, false, false},
                      DeclaredSize{"progressiveGiant", 32768, 32768, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace peldo
