// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/board.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>

namespace peldo::testing {

// A background picture of the board's size in one colour, as the bytes of a JPEG file.
inline QByteArray plainBoardJpeg(const QColor& colour, int quality = 90)
{
    QImage picture(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", quality);
    return jpeg;
}

} // namespace peldo::testing
