// SPDX-License-Identifier: GPL-3.0-or-later
#include "grid/background.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace peldo {

void Background::setData(QByteArray jpegBytes)
{
    m_bytes = std::move(jpegBytes);
    m_decoded.reset();
}

void Background::clear()
{
    m_bytes.clear();
    m_decoded.reset();
}

const QImage& Background::picture()
{
    if (!m_decoded)
        m_decoded = decodeJpeg(m_bytes);
    return *m_decoded;
}

namespace {

// Far above the board's 1000 x 750: a declared size past it is refused before anything is allocated for it.
constexpr JDIMENSION kMaxSide = kMaxBackgroundSide;
// What libjpeg may take for its own buffers (a progressive file keeps every coefficient of the picture).
constexpr long kDecoderMemory = 96L * 1024 * 1024;

struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void jumpOnError(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorTrap*>(info->err)->jump, 1);
}

void ignoreMessage(j_common_ptr) {}

// Only plain data lives in this frame, so the long jump out of libjpeg skips no destructor.
bool decodeInto(const QByteArray& bytes, QImage* image)
{
    jpeg_decompress_struct info;
    ErrorTrap trap;
    info.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = jumpOnError;
    trap.manager.output_message = ignoreMessage;
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = kDecoderMemory;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // The size the file declares, checked before the decoder sets up its buffers for it.
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxSide || info.image_height > kMaxSide) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_EXT_BGRX; // the byte order of QImage::Format_RGB32 on little-endian machines
    jpeg_start_decompress(&info);
    *image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGB32);
    if (image->isNull()) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image->scanLine(int(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage decodeJpeg(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    QImage image;
    if (!decodeInto(bytes, &image))
        return {};
    return image;
}

} // namespace peldo
