// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QColor>

namespace peldo {

// The game's button: a rectangular gradient in 256 concentric steps, yellow at the edge and red in the
// centre (swapped while held), a 1-pixel raised frame (sunken while held) and a raised caption.
// Takes the focus on click and by tab; Enter clicks it.
class GradientButton : public QAbstractButton {
public:
    static constexpr int kSteps = 256;

    explicit GradientButton(const QString& caption, QWidget* parent = nullptr);

    // The colour of step `step` (0 at the edge) from `from` to `to`.
    static QColor stepColor(const QColor& from, const QColor& to, int step);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor m_begin{255, 255, 0};
    QColor m_end{255, 0, 0};
};

} // namespace peldo
