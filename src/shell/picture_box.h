// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

namespace peldo {

// A still picture at its own size from the top-left corner, clipped to the control.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent = nullptr) : QWidget(parent) {}

    const QImage& picture() const { return *m_shown; }
    // Shows a copy of `picture`.
    void setPicture(const QImage& picture);
    // Shows a picture owned elsewhere, as it is at each painting; it must outlive the control.
    void showLive(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_own;
    const QImage* m_shown = &m_own;
};

} // namespace peldo
