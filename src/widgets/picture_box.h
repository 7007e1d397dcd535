// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace peldo {

// A still picture at its own size from the top-left corner, clipped to the control.
class PictureBox : public QWidget {
public:
    explicit PictureBox(QWidget* parent = nullptr) : QWidget(parent) {}

    const QImage& picture() const { return *m_shown; }
    // Shows a copy of `picture`.
    void setPicture(const QImage& picture);
    // Shows a picture owned elsewhere, as it is at each painting; it must outlive the control. The copy that
    // setPicture() kept is released. `sharp`, when given, is what the control shows of the same picture
    // (its top-left part, up to the control's size) at a whole multiple of that size, drawn instead of it
    // whenever it is not null (it too must outlive the control).
    void showLive(const QImage& picture, const QImage* sharp = nullptr);

    // What the picture shows, in words, asked for whenever a screen reader reads it.
    void setDescriber(std::function<QString()> describe) { m_describe = std::move(describe); }
    QString description() const { return m_describe ? m_describe() : QString(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_own;
    const QImage* m_shown = &m_own;
    const QImage* m_sharp = nullptr;
    std::function<QString()> m_describe;
};

} // namespace peldo
