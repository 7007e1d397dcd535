// SPDX-License-Identifier: GPL-3.0-or-later
// The background picture decoder on any bytes: a picture within the size limit, or none.
#include "fuzz_support.h"
#include "grid/background.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace peldo;
    const QImage picture = decodeJpeg(fuzz::input(data, size));
    fuzz::require(picture.isNull() || (picture.width() <= kMaxBackgroundSide && picture.height() <= kMaxBackgroundSide),
                  "a decoded picture is within the size limit");
    return 0;
}
