// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QWidget>

namespace peldo {

// A small object that a screen reader hears by its text when it takes the keyboard's focus. It paints
// nothing, takes no mouse and is no stop of the Tab key.
class NewsSpot : public QWidget {
public:
    explicit NewsSpot(QWidget* parent);

    const QString& text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }

private:
    QString m_text;
};

// Where a screen reader hears the game's news. A screen reader speaks a change of the keyboard's focus at
// once and in full, but (with the desktop's Qt and screen reader of this generation) says nothing when a
// text merely changes; so each piece of news is the text of a spot that takes the focus. Two spots inside
// the board take turns, so that every piece of news is a new focus, and what the screen reader says is
// the news alone: their parent, the board, is read only when it is asked for.
class NewsPoint {
public:
    explicit NewsPoint(QWidget& board);

    // The spot that does not have the focus takes `text`, then the focus.
    void say(const QString& text);
    // Whether `widget` is one of the spots.
    bool holds(const QWidget* widget) const { return widget && (widget == m_spots[0] || widget == m_spots[1]); }
    // What was said last.
    const QString& lastNews() const { return m_spots[m_current]->text(); }

private:
    NewsSpot* m_spots[2];
    int m_current = 0;
};

} // namespace peldo
