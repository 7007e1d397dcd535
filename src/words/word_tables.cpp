// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/word_tables.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace peldo {

WordTable::WordTable(int length) : m_length(length), m_letters(std::size_t(kTableSlots) * std::size_t(length)) {}

QByteArrayView WordTable::slot(int index) const
{
    if (index < 0 || index >= m_stored)
        return {};
    return QByteArrayView(m_letters.data() + std::size_t(index) * std::size_t(m_length), m_length);
}

bool WordTable::append(QByteArrayView word)
{
    if (isFull() || word.size() != m_length)
        return false;
    std::memcpy(slotData(m_stored), word.data(), std::size_t(m_length));
    ++m_stored;
    return true;
}

namespace {

// Compares words of one length with two overlapping loads, a head and a tail, and no call:
// four-byte loads cover five to eight letters, eight-byte loads cover eight to ten.
template <typename Chunk>
int scanForWord(const char* slots, int count, std::size_t length, const char* word)
{
    Chunk head;
    Chunk tail;
    std::memcpy(&head, word, sizeof head);
    std::memcpy(&tail, word + length - sizeof tail, sizeof tail);
    const char* p = slots;
    for (int i = 0; i < count; ++i, p += length) {
        Chunk h;
        Chunk t;
        std::memcpy(&h, p, sizeof h);
        std::memcpy(&t, p + length - sizeof t, sizeof t);
        if (h == head && t == tail)
            return i;
    }
    return -1;
}

} // namespace

int WordTable::indexOf(QByteArrayView word, int lastSlot) const
{
    if (word.size() != m_length || m_stored == 0 || lastSlot < 0)
        return -1;
    const int count = std::min(lastSlot, m_stored - 1) + 1;
    const std::size_t length = std::size_t(m_length);
    return length >= 8 ? scanForWord<std::uint64_t>(m_letters.data(), count, length, word.data())
                       : scanForWord<std::uint32_t>(m_letters.data(), count, length, word.data());
}

WordTables::WordTables()
    : m_tables{WordTable(5), WordTable(6), WordTable(7), WordTable(8), WordTable(9), WordTable(10)}
{
}

// A line of digits after another line: an optional LF (when the line before ended with CR), then decimal digits
// up to CR, LF, byte 26 or the end. Fed one byte at a time; any other byte, no digit or a number past the
// table's capacity gives 0.
class NumberLineParser {
public:
    enum class End { Open, LineEnd, TextEnd };

    // Returns false once the line has ended.
    bool feed(unsigned char byte)
    {
        if (m_first && m_skipLineFeed && byte == '\n') {
            m_first = false;
            return true;
        }
        m_first = false;
        if (byte == '\r' || byte == '\n') {
            m_end = End::LineEnd;
            m_endedByCr = byte == '\r';
            return false;
        }
        if (byte == 26 || byte < '0' || byte > '9') {
            m_garbage = byte != 26;
            m_end = End::TextEnd;
            return false;
        }
        m_value = std::min<qint64>(m_value * 10 + (byte - '0'), qint64(kTableSlots) + 1);
        ++m_digits;
        return true;
    }
    int result() const { return m_garbage || m_digits == 0 || m_value > kTableSlots ? 0 : int(m_value); }
    // Whether another line may follow: this one ended with CR or LF.
    bool endedByLine() const { return m_end == End::LineEnd; }
    bool endedByCr() const { return m_endedByCr; }
    void startAfter(bool lineEndedByCr) { m_skipLineFeed = lineEndedByCr; }

private:
    bool m_first = true;
    bool m_skipLineFeed = true;
    bool m_garbage = false;
    bool m_endedByCr = false;
    End m_end = End::Open;
    int m_digits = 0;
    qint64 m_value = 0;
};

// Streams the first line of a file into a table without holding the whole file in memory, then reads the
// pool line that may follow it.
class DictionaryFileReader {
public:
    DictionaryFileReader(WordTable& table, int& compteur) : m_table(table), m_compteur(compteur) {}

    DictionaryLoad read(QFile& file)
    {
        constexpr qint64 kChunk = 64 * 1024;
        char buffer[kChunk];
        for (;;) {
            const qint64 got = file.read(buffer, kChunk);
            if (got < 0)
                return fail();
            if (got == 0 || !take(buffer, std::size_t(got)))
                break;
        }
        m_table.setPool(m_pool.result());
        m_table.setRare(m_rare.result());
        return DictionaryLoad::Loaded;
    }

private:
    enum class Part { Words, RestOfLine, PoolLine, RareLine };

    // Returns false once nothing more is to be read.
    bool take(const char* bytes, std::size_t count)
    {
        const std::size_t len = std::size_t(m_table.m_length);
        for (std::size_t i = 0; i < count; ++i) {
            const auto byte = static_cast<unsigned char>(bytes[i]);
            if (m_part == Part::RareLine) {
                if (!m_rare.feed(byte))
                    return false;
                continue;
            }
            if (m_part == Part::PoolLine) {
                if (m_pool.feed(byte))
                    continue;
                if (!m_pool.endedByLine())
                    return false;
                m_rare.startAfter(m_pool.endedByCr());
                m_part = Part::RareLine;
                continue;
            }
            if (byte == 26)
                return false;
            if (byte == 13) {
                m_part = Part::PoolLine;
                continue;
            }
            if (m_part == Part::RestOfLine)
                continue;
            const char letter = char(std::uint8_t(byte - decalage));
            m_word[m_filled++] = letter;
            m_lettersOnly = m_lettersOnly && letter >= 'A' && letter <= 'Z';
            if (m_filled == len) {
                // A slot that is not all letters "A".."Z" is no word anyone can type: it is neither stored nor counted.
                if (m_lettersOnly)
                    m_table.append(QByteArrayView(m_word, qsizetype(len)));
                m_compteur = m_table.stored();
                m_filled = 0;
                m_lettersOnly = true;
                if (m_table.isFull())
                    m_part = Part::RestOfLine; // words past the capacity are not stored
            }
        }
        return true;
    }

    DictionaryLoad fail()
    {
        m_table.clear();
        m_compteur = 0;
        return DictionaryLoad::Unreadable;
    }

    WordTable& m_table;
    int& m_compteur;
    char m_word[kMaxWordLength] = {};
    std::size_t m_filled = 0;
    Part m_part = Part::Words;
    NumberLineParser m_pool;
    NumberLineParser m_rare;
    bool m_lettersOnly = true;
};

DictionaryLoad loadDictionaryFile(const QString& path, WordTable& table, int& compteur)
{
    if (!QFileInfo(path).isFile())
        return DictionaryLoad::Missing;
    compteur = 0;
    table.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return DictionaryLoad::Unreadable;
    return DictionaryFileReader(table, compteur).read(file);
}

} // namespace peldo
