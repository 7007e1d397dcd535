// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/shadow_label.h"

#include "widgets/accessible_updates.h"

#include <QPainter>

namespace peldo {

// Both colours are copied from the palette as it is at construction.
ShadowLabel::ShadowLabel(const QString& text, QWidget* parent)
    : QWidget(parent), m_text(text), m_textColor(palette().color(QPalette::WindowText)),
      m_shadowColor(palette().color(QPalette::Light))
{
}

void ShadowLabel::setText(const QString& text)
{
    // An unchanged text skips the resize, the repaint and the announcement.
    if (text == m_text)
        return;
    m_text = text;
    // The size follows the caption only here; a later font change does not resize the label until
    // the text changes.
    if (m_autoSize)
        resize(sizeHint());
    update();
    announceNameChange(this);
}

void ShadowLabel::setTextColor(const QColor& color)
{
    m_textColor = color;
    update();
}

void ShadowLabel::setShadow(const QColor& color, int size)
{
    m_shadowColor = color;
    m_shadowSize = size;
    update();
}

void ShadowLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void ShadowLabel::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    update();
}

QSize ShadowLabel::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    // The hint measures the caption on one line and adds the shadow size to both sides, since the
    // caption is drawn that far down-right.
    return QSize(metrics.horizontalAdvance(m_text) + m_shadowSize, metrics.height() + m_shadowSize);
}

void ShadowLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const int flags = int(m_alignment) | (m_wordWrap ? Qt::TextWordWrap : 0);
    // The caption sits down-right by the shadow size, so that the shadow up-left of it stays inside.
    const QRect caption = rect().adjusted(m_shadowSize, m_shadowSize, 0, 0);
    // The shadow is drawn first so that the caption covers it where they overlap.
    painter.setPen(m_shadowColor);
    painter.drawText(caption.translated(-m_shadowSize, -m_shadowSize), flags, m_text);
    painter.setPen(m_textColor);
    painter.drawText(caption, flags, m_text);
}

} // namespace peldo
