// SPDX-License-Identifier: GPL-3.0-or-later
// The code page of the list files, held against the C library's own converter.
#include "words/code_page.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iconv.h>
#include <optional>
#include <vector>

namespace peldo {
namespace {

// One byte through iconv(3): the character glibc gives it in Windows-1252, or nothing when glibc leaves
// the byte undefined.
class Cp1252Reference {
public:
    Cp1252Reference() : m_cd(iconv_open("UTF-32LE", "CP1252")) {}
    ~Cp1252Reference()
    {
        if (isOpen()) iconv_close(m_cd);
    }
    Cp1252Reference(const Cp1252Reference&) = delete;
    Cp1252Reference& operator=(const Cp1252Reference&) = delete;

    bool isOpen() const { return m_cd != iconv_t(-1); }

    std::optional<char32_t> decode(unsigned char byte)
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char in[1] = {char(byte)};
        unsigned char out[4] = {};
        char* inPtr = in;
        char* outPtr = reinterpret_cast<char*>(out);
        std::size_t inLeft = 1;
        std::size_t outLeft = sizeof out;
        if (iconv(m_cd, &inPtr, &inLeft, &outPtr, &outLeft) == std::size_t(-1) || outLeft != 0) return std::nullopt;
        return char32_t(out[0] | out[1] << 8 | out[2] << 16 | char32_t(out[3]) << 24);
    }

private:
    iconv_t m_cd;
};

TEST(CodePage, EveryByteGlibcDefinesDecodesAndEncodesAsGlibcHasIt)
{
    Cp1252Reference glibc;
    ASSERT_TRUE(glibc.isOpen()) << "the C library has no CP1252 converter";
    std::vector<int> undefined;
    for (int b = 0; b < 256; ++b) {
        const QByteArray byte(1, char(b));
        const std::optional<char32_t> expected = glibc.decode(static_cast<unsigned char>(b));
        if (!expected) {
            undefined.push_back(b);
            continue;
        }
        const QString character = QString::fromUcs4(&*expected, 1);
        EXPECT_EQ(decodeCp1252(byte), character) << "byte " << b;
        int replaced = -1;
        EXPECT_EQ(encodeCp1252(character, &replaced), byte) << "byte " << b;
        EXPECT_EQ(replaced, 0) << "byte " << b;
    }
    // The five holes of the code page.
    EXPECT_EQ(undefined, (std::vector<int>{0x81, 0x8D, 0x8F, 0x90, 0x9D}));
}

// A byte the code page leaves undefined still comes back as it was read, through the control character of
// the same value, so a file with such a byte is written back unchanged.
TEST(CodePage, UndefinedBytesRoundTripThroughTheControlOfTheSameValue)
{
    for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) {
        const QByteArray byte(1, char(b));
        EXPECT_EQ(decodeCp1252(byte), QString(QChar(char16_t(b)))) << "byte " << b;
        int replaced = -1;
        EXPECT_EQ(encodeCp1252(decodeCp1252(byte), &replaced), byte) << "byte " << b;
        EXPECT_EQ(replaced, 0);
    }
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeVisibleQuestionMarks)
{
    int replaced = 0;
    EXPECT_EQ(encodeCp1252(QString::fromUtf8("ŁUKASZ 😀 é"), &replaced), QByteArray("?UKASZ ? \xe9"));
    EXPECT_EQ(replaced, 2);
}

} // namespace
} // namespace peldo
