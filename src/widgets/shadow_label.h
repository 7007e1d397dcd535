// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

namespace peldo {

// A transparent label whose caption is drawn twice: first shifted up-left by the shadow size in the shadow
// colour, then in the text colour. Unless fixed, it sizes itself to its caption.
class ShadowLabel : public QWidget {
public:
    explicit ShadowLabel(const QString& text, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    void setTextColor(const QColor& color);
    void setShadow(const QColor& color, int size);
    int shadowSize() const { return m_shadowSize; }
    void setAlignment(Qt::Alignment alignment);
    void setWordWrap(bool wrap);
    bool wordWrap() const { return m_wordWrap; }
    void setFixedCaptionSize(bool fixed) { m_autoSize = !fixed; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QColor m_textColor;
    QColor m_shadowColor;
    int m_shadowSize = 1;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    bool m_wordWrap = false;
    bool m_autoSize = true;
};

} // namespace peldo
