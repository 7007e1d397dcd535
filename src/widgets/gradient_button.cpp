// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/gradient_button.h"

#include "widgets/bevel_frame.h"

#include <QKeyEvent>
#include <QPainter>

namespace peldo {
GradientButton::GradientButton(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    setText(caption);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

QColor GradientButton::stepColor(const QColor& from, const QColor& to, int step)
{
    const auto mix = [step](int a, int b) { return a + (b - a) * step / (kSteps - 1); };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue()));
}

QSize GradientButton::sizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(text()) + 16, fontMetrics().height() + 12);
}

void GradientButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool held = isDown();
    const QColor& outer = held ? m_end : m_begin;
    const QColor& inner = held ? m_begin : m_end;
    // Each step is a rectangle shrunk by the same fraction of the half-width and half-height; the last
    // one is the centre pixel, so that the centre shows the end colour itself.
    const QRectF face(rect());
    const double dx = (face.width() - 1) / 2.0 / (kSteps - 1);
    const double dy = (face.height() - 1) / 2.0 / (kSteps - 1);
    for (int step = 0; step < kSteps; ++step)
        painter.fillRect(face.adjusted(dx * step, dy * step, -dx * step, -dy * step),
                         stepColor(outer, inner, step));
    drawBevelFrame(painter, face, held);

    // Raised caption: a light edge up-left, a heavy shade down-right, then the text; shifted while held.
    painter.setFont(font());
    const QRect box = held ? rect().translated(1, 1) : rect();
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (isEnabled()) {
        painter.setPen(QColor(255, 255, 255));
        painter.drawText(box.translated(-1, -1), flags, text());
        painter.setPen(QColor(96, 32, 0));
        painter.drawText(box.translated(1, 1), flags, text());
        painter.setPen(Qt::black);
    } else {
        painter.setPen(QColor(255, 255, 255));
        painter.drawText(box.translated(1, 1), flags, text());
        painter.setPen(QColor(128, 128, 128));
    }
    painter.drawText(box, flags, text());

    if (hasFocus()) {
        QPen dotted(Qt::black, 1, Qt::DotLine);
        dotted.setCosmetic(true);
        painter.setPen(dotted);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
}

void GradientButton::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

} // namespace peldo
