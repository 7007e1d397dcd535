// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/board.h"

namespace peldo {

Board::Board() : m_image(kBoardWidth, kBoardHeight, QImage::Format_RGB32) { m_image.fill(Qt::black); }
void Board::drawText(int, int, QByteArrayView) {}
void Board::rectangle(const QRect&) {}
void Board::ellipse(const QRect&) {}
void Board::floodFill(int, int, int) {}
void Board::reset(const QImage& background) { m_image = background.convertToFormat(QImage::Format_RGB32); }
QColor toQColor(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
int toBgr(QRgb rgb) { return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16); }

} // namespace peldo
