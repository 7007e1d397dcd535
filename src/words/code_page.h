// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace peldo {

// The list files keep one byte per character in the Windows-1252 code page.
// The five bytes that code page leaves undefined decode to the control character of the same value,
// so any file reads and writes back unchanged.
QString decodeCp1252(QByteArrayView bytes);

// Whether the code page holds the character (half of a surrogate pair never is one).
bool codePageHolds(QChar c);

// Characters the code page cannot hold become "?" (visible, never a silent look-alike);
// `replaced` tells how many were.
QByteArray encodeCp1252(const QString& text, int* replaced = nullptr);

} // namespace peldo
