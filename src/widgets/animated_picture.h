// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMovie>
#include <QWidget>

#include <functional>

namespace peldo {

// Plays an animated GIF with its own frame delays, for ever, at its own size from the top-left corner,
// transparent over what lies beneath and clipped to the control. Out of sight (hidden, covered by the
// controls above it, or in a window that is not on the screen) the animation holds its frame and costs
// nothing; it goes on when it is painted again.
class AnimatedPicture : public QWidget {
public:
    explicit AnimatedPicture(QWidget* parent = nullptr) : QWidget(parent) {}

    // Loads the animation and plays it from its first frame.
    void play(const QString& fileName);

    QMovie& movie() { return m_movie; }
    void setClickHandler(std::function<void()> handler) { m_onClick = std::move(handler); }

    // Paints the current frame as the control shows it, the control's top-left corner at the origin.
    void paintFrame(QPainter& painter) const;
    // Hands the painting to someone else (a view that draws the animation above the window's content):
    // `frameChanged` is called at each new frame in sight, and the control paints nothing itself.
    void paintElsewhere(std::function<void()> frameChanged);
    // Whether new frames are being shown: false while the animation waits out of sight.
    bool isRunning() const { return m_movie.state() == QMovie::Running; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void frameChanged();
    bool inSight() const;

    QMovie m_movie;
    std::function<void()> m_onClick;
    std::function<void()> m_paintElsewhere;
};

} // namespace peldo
