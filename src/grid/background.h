// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

namespace peldo {

// The board's background picture: the bytes of a JPEG file kept as read, decoded on first use.
// The disk is never read again for it.
class Background {
public:
    void setData(QByteArray jpegBytes);
    void clear();
    bool hasData() const { return !m_bytes.isEmpty(); }

    // The decoded picture, or a null image when the bytes are not a JPEG that can be decoded.
    const QImage& picture();

private:
    QByteArray m_bytes;
    std::optional<QImage> m_decoded;
};

// The largest side a background picture may declare.
inline constexpr int kMaxBackgroundSide = 4096;

// Decodes a JPEG with libjpeg into a 32-bit RGB image; a null image on any error, or when the file declares
// a side of more than kMaxBackgroundSide pixels (refused before any memory is taken for the picture).
QImage decodeJpeg(const QByteArray& bytes);

} // namespace peldo
