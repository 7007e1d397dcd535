// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/letter_keyboard.h"

#include "widgets/bevel_frame.h"

#include <QAbstractButton>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace peldo {
namespace {

using KeyState = LetterKeyboard::KeyState;

// The rows as a French keyboard has them; the erase key closes the last one.
constexpr const char* kRows[] = {"AZERTYUIOP", "QSDFGHJKLM", "WXCVBN"};
// The two full rows have ten keys each, so the widget's width is shared among ten key widths and
// nine gaps.
constexpr int kColumns = 10;
constexpr int kGapX = 4;
constexpr int kGapY = 3;
// The last row starts one key in, and the erase key takes the room of two.
constexpr int kLastRowIndent = 1;
// With the indent of one, the six letters of the last row take columns 1 to 6 and the erase key
// takes columns 7 and 8, so that row ends one column short of the right edge.
constexpr int kEraseSpan = 2;

// The marks of the letter grid.
const QColor kRed(255, 0, 0);
// Fill of the disc behind an Elsewhere letter.
const QColor kYellow(255, 255, 0);
// Flat face of an Absent key, in place of the light gradient.
const QColor kNavy(0, 0, 128);
// A key with nothing known: light, as the board's letters are black on light.
const QColor kFaceTop(255, 255, 255);
// The face runs from kFaceTop at the top edge to this colour at the bottom edge.
const QColor kFaceBottom(192, 192, 192);
// Ink of an Absent key's letter or erase sign, against the navy face.
const QColor kDimmedLetter(110, 110, 170);
// Greyed keys let this much of what lies under them show through.
constexpr double kGreyedOpacity = 0.45;

// One key of the keyboard, holding its character and its state; the keyboard's QAbstractButton
// pointers are cast back to this type to read and set the state.
class LetterKey : public QAbstractButton {
public:
    LetterKey(char character, QWidget* parent) : QAbstractButton(parent), m_character(character)
    {
        // Clicks on a key leave the keyboard focus wherever it was.
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        // The erase key is labelled "Effacer"; a letter key is labelled with its letter.
        const bool erase = character == LetterKeyboard::kErase;
        setText(erase ? QStringLiteral("Effacer") : QString(QChar::fromLatin1(character)));
        setAccessibleName(text());
        // Sets the first description, for the initial Untried state.
        describe();
    }

    KeyState state() const { return m_state; }
    void setState(KeyState state)
    {
        // An unchanged state costs no new description and no repaint.
        if (state == m_state)
            return;
        m_state = state;
        describe();
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // The opacity applies to everything painted after it: face, frame, mark and letter.
        if (!isEnabled())
            painter.setOpacity(kGreyedOpacity);
        const QRectF face(rect());
        const bool held = isDown();
        if (m_state == KeyState::Absent) {
            painter.fillRect(face, kNavy);
        } else {
            QLinearGradient light(face.topLeft(), face.bottomLeft());
            light.setColorAt(0, kFaceTop);
            light.setColorAt(1, kFaceBottom);
            painter.fillRect(face, light);
        }
        drawBevelFrame(painter, face, held);

        // The mark and the letter, pressed in by a pixel while held.
        const QRectF inside = held ? face.translated(1, 1) : face;
        const QPointF centre = inside.center();
        // The letter's size and the erase sign's proportions all follow the key's height.
        const double h = face.height();
        // The mark's square on whole pixels, so that its edges stay sharp at any whole scale.
        const int side = height() - 4;
        // The bool `held` converts to 0 or 1, so the mark moves by the same pixel as the letter.
        // For a 40 by 30 key, side is 26 and the mark sits at (7, 2), leaving two pixels above and
        // below.
        const QRect mark = QRect((width() - side) / 2, (height() - side) / 2, side, side).translated(held, held);
        // Only RightPlace and Elsewhere carry a mark; Untried and Absent keys show the letter
        // alone.
        if (m_state == KeyState::RightPlace) {
            painter.fillRect(mark, kRed);
        } else if (m_state == KeyState::Elsewhere) {
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(kYellow);
            // Shrinking by half a pixel keeps the 1-pixel outline inside the mark's square.
            painter.drawEllipse(QRectF(mark).adjusted(0.5, 0.5, -0.5, -0.5));
        }

        const QColor ink = m_state == KeyState::Absent ? kDimmedLetter : QColor(Qt::black);
        // The erase key draws its sign where a letter key draws its text.
        if (m_character == LetterKeyboard::kErase) {
            drawEraseSign(painter, centre, h, ink);
            return;
        }
        QFont letterFont = font();
        // For a key 30 pixels high the letter is qRound(20.4) = 20 pixels; it is never smaller
        // than 6.
        letterFont.setPixelSize(std::max(6, qRound(h * 0.68)));
        letterFont.setBold(true);
        painter.setFont(letterFont);
        painter.setPen(ink);
        painter.drawText(inside, Qt::AlignCenter, text());
    }

private:
    // A tag pointing left with a cross in it, as erase keys are marked.
    static void drawEraseSign(QPainter& painter, QPointF c, double h, const QColor& ink)
    {
        // For h = 30: half is 9, the point lies 16.5 left of the centre, the slanted sides meet
        // the body 6 left of it, and the body ends 16.5 to the right, so the tag is 33 wide and 18
        // high.
        const double half = h * 0.3;
        QPainterPath tag;
        tag.moveTo(c.x() - h * 0.55, c.y());
        tag.lineTo(c.x() - h * 0.2, c.y() - half);
        tag.lineTo(c.x() + h * 0.55, c.y() - half);
        tag.lineTo(c.x() + h * 0.55, c.y() + half);
        tag.lineTo(c.x() - h * 0.2, c.y() + half);
        tag.closeSubpath();
        painter.fillPath(tag, ink);
        const double arm = half * 0.5;
        const QPointF cross(c.x() + h * 0.15, c.y());
        // The cross is drawn in white over the inked tag, 0.15h right of the centre with arms of
        // 0.15h; its pen is h/12 wide, at least 1 (2.5 for h = 30).
        painter.setPen(QPen(QColor(255, 255, 255), std::max(1.0, h / 12)));
        painter.drawLine(cross + QPointF(-arm, -arm), cross + QPointF(arm, arm));
        painter.drawLine(cross + QPointF(-arm, arm), cross + QPointF(arm, -arm));
    }

    void describe()
    {
        // A letter key reads as, for example, "A, bien placée"; the erase key's description never
        // depends on a state.
        setAccessibleDescription(m_character == LetterKeyboard::kErase
                                     ? QStringLiteral("Efface la dernière lettre tapée")
                                     : text() + QStringLiteral(", ") + LetterKeyboard::stateText(m_state));
    }

    char m_character;
    KeyState m_state = KeyState::Untried;
};

// Maps 'A'..'Z' to 0..25 and kErase to 26, the last slot of m_keys; anything else, lower-case
// letters included, gives -1.
int indexOf(char key)
{
    if (key >= 'A' && key <= 'Z')
        return key - 'A';
    return key == LetterKeyboard::kErase ? 26 : -1;
}

} // namespace

LetterKeyboard::LetterKeyboard(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // The loop runs kLetters + 1 times, the last pass making the erase key.
    for (int i = 0; i <= kLetters; ++i) {
        const char character = i < kLetters ? char('A' + i) : kErase;
        auto* button = new LetterKey(character, this);
        // The character is captured by value, and m_onClick is read at click time, so a handler
        // set after construction still receives every click.
        connect(button, &QAbstractButton::clicked, this, [this, character] {
            if (m_onClick)
                m_onClick(character);
        });
        m_keys[std::size_t(i)] = button;
    }
    placeKeys();
}

QString LetterKeyboard::stateText(KeyState state)
{
    switch (state) {
    case KeyState::Untried: return QStringLiteral("pas encore essayée");
    case KeyState::RightPlace: return QStringLiteral("bien placée");
    case KeyState::Elsewhere: return QStringLiteral("mal placée");
    case KeyState::Absent: return QStringLiteral("absente");
    }
    // Reached only by a value outside the four enumerators.
    return {};
}

QAbstractButton* LetterKeyboard::key(char character) const
{
    const int i = indexOf(character);
    return i < 0 ? nullptr : m_keys[std::size_t(i)];
}

void LetterKeyboard::setState(char letter, KeyState state)
{
    // The range check keeps key() from returning nullptr here; the cast holds because the
    // constructor fills every slot with a LetterKey.
    if (letter >= 'A' && letter <= 'Z')
        static_cast<LetterKey*>(key(letter))->setState(state);
}

LetterKeyboard::KeyState LetterKeyboard::state(char letter) const
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<LetterKey*>(key(letter))->state() : KeyState::Untried;
}

void LetterKeyboard::clearStates()
{
    // Going through setState repaints only the keys whose state was not already Untried.
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        setState(letter, KeyState::Untried);
}

void LetterKeyboard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The keys are placed again from the new width and height.
    placeKeys();
}

void LetterKeyboard::placeKeys()
{
    const int rows = int(std::size(kRows));
    // Whole-pixel key width, at least 1; for a width of 400, (400 - 36) / 10 = 36.
    const int w = std::max(1, (width() - (kColumns - 1) * kGapX) / kColumns);
    const int h = std::max(1, (height() - (rows - 1) * kGapY) / rows);
    // What the whole keys leave over is shared on both sides.
    const int left = (width() - (kColumns * w + (kColumns - 1) * kGapX)) / 2;
    const int top = (height() - (rows * h + (rows - 1) * kGapY)) / 2;
    const auto columnX = [&](int column) { return left + column * (w + kGapX); };
    for (int row = 0; row < rows; ++row) {
        const int indent = row == rows - 1 ? kLastRowIndent : 0;
        const int y = top + row * (h + kGapY);
        int column = indent;
        // The column moves with each letter, so after the loop it is the first free column of the
        // row.
        for (const char* letter = kRows[row]; *letter; ++letter, ++column)
            key(*letter)->setGeometry(columnX(column), y, w, h);
        // The erase key is two key widths plus the gap between them wide.
        if (row == rows - 1)
            key(kErase)->setGeometry(columnX(column), y, kEraseSpan * w + (kEraseSpan - 1) * kGapX, h);
    }
}

} // namespace peldo
