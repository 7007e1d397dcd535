// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMovie>
#include <QWidget>

#include <functional>

namespace peldo {

// Plays an animated GIF with its own frame delays, for ever, at its own size from the top-left corner,
// transparent over what lies beneath and clipped to the control.
class AnimatedPicture : public QWidget {
public:
    explicit AnimatedPicture(QWidget* parent = nullptr) : QWidget(parent) {}

    // Loads the animation and plays it from its first frame.
    void play(const QString& fileName);

    QMovie& movie() { return m_movie; }
    void setClickHandler(std::function<void()> handler) { m_onClick = std::move(handler); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QMovie m_movie;
    std::function<void()> m_onClick;
};

} // namespace peldo
