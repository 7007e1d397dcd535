// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace peldo {

// Game texts are 8-bit strings whose positions count from 1.
// A position outside the text holds no letter: it reads as 0, so two such positions compare equal.
inline char letterAt(const QByteArray& text, int position)
{
    return (position >= 1 && position <= text.size()) ? text.at(position - 1) : '\0';
}

inline void setLetterAt(QByteArray& text, int position, char letter)
{
    if (position >= 1 && position <= text.size())
        text[position - 1] = letter;
}

// Lower-cases "A".."Z" only; every other byte is kept.
inline QByteArray lowerAsciiLetters(QByteArray text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

// Upper-cases "a".."z" only.
inline QByteArray upperAsciiLetters(QByteArray text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return text;
}

} // namespace peldo
