// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/board.h"

#include "grid/colours.h"
#include "words/code_page.h"

#include <algorithm>

namespace peldo {
namespace {

QRgb opaque(int bgr) { return toQColor(bgr).rgb(); }

} // namespace

Board::Board() = default;

// Made black at the first use: until the first grid, the window shows the start picture, not the board.
const QImage& Board::image() const
{
    QImage& image = m_plain.image();
    if (image.isNull()) {
        image = QImage(kBoardWidth, kBoardHeight, QImage::Format_RGB32);
        image.fill(Qt::black);
    }
    return image;
}

QImage& Board::canvas()
{
    image();
    return m_plain.image();
}

int Board::colorAt(int x, int y) const
{
    if (!image().rect().contains(x, y))
        return -1;
    return toBgr(image().pixel(x, y));
}

void Board::setFont(const QFont& font)
{
    m_font = font;
    m_metrics.reset();
}

const QFontMetrics& Board::metrics() const
{
    if (!m_metrics)
        m_metrics.emplace(m_font, &image());
    return *m_metrics;
}

QRect Board::textBox(int x, int y, QByteArrayView text) const
{
    const QFontMetrics& fm = metrics();
    return QRect(x, y, fm.horizontalAdvance(decodeCp1252(text)), fm.height());
}

void Board::drawText(int x, int y, QByteArrayView text)
{
    if (text.isEmpty())
        return;
    PaintStep step;
    step.kind = PaintStep::Kind::Text;
    step.text = decodeCp1252(text);
    const QFontMetrics& fm = metrics();
    step.area = QRect(x, y, fm.horizontalAdvance(step.text), fm.height());
    step.fill = opaque(m_brush);
    step.ink = opaque(m_lightOnNavy && m_brush == kNavy ? kLightLetter : m_fontColor);
    step.font = m_font;
    step.ascent = fm.ascent();
    paint(std::move(step));
}

void Board::rectangle(const QRect& cell)
{
    PaintStep step;
    step.area = cell;
    step.fill = opaque(m_brush);
    step.ink = opaque(m_pen);
    paint(std::move(step));
}

void Board::ellipse(const QRect& cell)
{
    PaintStep step;
    step.kind = PaintStep::Kind::Ellipse;
    step.area = cell;
    step.fill = opaque(m_brush);
    step.ink = opaque(m_pen);
    paint(std::move(step));
}

void Board::floodFill(int x, int y, int color)
{
    PaintStep step;
    step.kind = PaintStep::Kind::Fill;
    step.seed = QPoint(x, y);
    step.fill = opaque(m_brush);
    step.ink = opaque(color);
    paint(std::move(step));
}

void Board::paint(PaintStep step)
{
    // A step that misses the picture, or a fill whose seed has another colour, paints nothing at any size.
    if (step.kind != PaintStep::Kind::Fill && !step.area.intersects(canvas().rect()))
        return;
    if (!m_plain.paint(step))
        return;
    if (m_sharp.factor() > 1)
        m_sharp.paint(step);
    remember(std::move(step));
}

void Board::remember(PaintStep step)
{
    if (step.opaque()) {
        // A step this one covers whole can no longer be seen, unless a fill has read it since.
        const QRect cover = step.area;
        m_steps.erase(std::remove_if(m_steps.begin() + std::ptrdiff_t(m_sinceFill), m_steps.end(),
                                     [&cover](const PaintStep& earlier) { return cover.contains(earlier.area); }),
                      m_steps.end());
    }
    m_steps.push_back(std::move(step));
    if (m_steps.back().kind == PaintStep::Kind::Fill)
        m_sinceFill = m_steps.size();
}

void Board::reset(const QImage& background)
{
    m_background = background; // shared with the caller's copy: no memory of its own
    m_plain.image() = background.convertToFormat(QImage::Format_RGB32);
    m_metrics.reset();
    m_steps.clear();
    m_sinceFill = 0;
    repaintSharp();
}

void Board::setSharpFactor(int factor)
{
    factor = std::clamp(factor, 1, 3);
    if (factor == m_sharp.factor())
        return;
    m_sharp = ScaledCanvas(factor);
    repaintSharp();
}

void Board::repaintSharp()
{
    const int k = m_sharp.factor();
    if (k == 1)
        return; // no sharp picture: its memory is given back
    QImage& sharp = m_sharp.image();
    // Only what the board shows: a background larger than the board (up to 4096 pixels a side) would
    // otherwise cost up to nine times its own size here.
    const QSize shown = image().size().boundedTo(QSize(kBoardWidth, kBoardHeight));
    if (m_background.isNull()) {
        sharp = QImage(shown * k, QImage::Format_RGB32);
        sharp.fill(Qt::black);
    } else {
        sharp = m_background.copy(QRect(QPoint(0, 0), shown))
                    .convertToFormat(QImage::Format_RGB32)
                    .scaled(shown * k, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_RGB32);
    }
    for (const PaintStep& step : m_steps)
        m_sharp.paint(step);
}

QFont boardFont(const QString& family, int points, bool bold)
{
    QFont font;
    font.setFamilies({family, QStringLiteral("Liberation Mono")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    return font;
}

QColor toQColor(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }
int toBgr(QRgb rgb) { return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16); }

} // namespace peldo
