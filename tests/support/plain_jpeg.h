// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/board.h"

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QImageWriter>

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

// A small one-colour JPEG (progressive when asked) whose frame header is rewritten to declare width x height.
inline QByteArray jpegDeclaring(int width, int height, bool progressive)
{
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    const qsizetype frame = jpeg.indexOf(progressive ? "\xff\xc2" : "\xff\xc0");
    if (frame < 0)
        return {};
    jpeg[frame + 5] = char(height >> 8);
    jpeg[frame + 6] = char(height & 0xff);
    jpeg[frame + 7] = char(width >> 8);
    jpeg[frame + 8] = char(width & 0xff);
    return jpeg;
}

} // namespace peldo::testing
