// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/paint_step.h"

#include "grid/pixel_routines.h"

#include <QFontMetrics>
#include <QPainter>

namespace peldo {

// Multiplies position and size alike, so at factor 3 the cell (2,4) 10x6 becomes (6,12) 30x18, the
// block that exactly covers the cell's pixels on the larger picture.
QRect ScaledCanvas::scaled(const QRect& r) const
{
    return QRect(r.x() * m_factor, r.y() * m_factor, r.width() * m_factor, r.height() * m_factor);
}

bool ScaledCanvas::paint(const PaintStep& step)
{
    const int k = m_factor;
    switch (step.kind) {
    case PaintStep::Kind::Rectangle:
        paintFramedRect(m_image, scaled(step.area), step.fill, step.ink, k);
        return true;
    case PaintStep::Kind::Ellipse:
        if (k == 1) {
            paintPixelEllipse(m_image, step.area, step.fill, step.ink);
        } else {
            // The ring's outer edge is the scaled cell's inscribed ellipse.
            QPainter painter(&m_image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(QColor::fromRgb(step.ink), k));
            painter.setBrush(QColor::fromRgb(step.fill));
            // A pen k wide straddles its path, so moving each edge k/2 inward puts the ring's
            // outer edge on the scaled box: at k = 2 a 20-pixel box gets an 18-pixel path, and the
            // pen adds 1 on each side.
            painter.drawEllipse(QRectF(scaled(step.area)).adjusted(k / 2.0, k / 2.0, -k / 2.0, -k / 2.0));
        }
        return true;
    case PaintStep::Kind::Text:
        paintText(step);
        return true;
    case PaintStep::Kind::Fill:
        // The seed lands at its block's centre, e.g. (5,2) at k = 3 gives (16,7); ink is the
        // colour replaced, so this returns false when that pixel has another colour.
        return floodFillImage(m_image, step.seed * k + QPoint(k / 2, k / 2), step.ink, step.fill, m_fillStack);
    }
    return false;
}

void ScaledCanvas::paintText(const PaintStep& step)
{
    const QRect box = scaled(step.area);
    int ascent = step.ascent;
    QFont font = step.font;
    if (m_factor > 1) {
        // Rebuilt only when the step's font differs from the last one scaled; the ascent is then
        // measured for the scaled font on this picture rather than multiplied.
        if (!m_scaledKnown || !(step.font == m_scaledFrom)) {
            m_scaledKnown = true;
            m_scaledFrom = step.font;
            m_scaledFont = step.font;
            if (step.font.pixelSize() > 0)
                m_scaledFont.setPixelSize(step.font.pixelSize() * m_factor);
            else
                m_scaledFont.setPointSizeF(step.font.pointSizeF() * m_factor);
            m_scaledAscent = QFontMetrics(m_scaledFont, &m_image).ascent();
        }
        font = m_scaledFont;
        ascent = m_scaledAscent;
    }
    QPainter painter(&m_image);
    painter.fillRect(box, QColor::fromRgb(step.fill));
    // A glyph wider than its advance ("W") would leave marks beside the box that no fill could reach.
    painter.setClipRect(box);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(step.ink));
    painter.drawText(box.x(), box.y() + ascent, step.text);
}

} // namespace peldo
