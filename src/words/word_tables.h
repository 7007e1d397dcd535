// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "words/dictionary_format.h"

#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <array>
#include <vector>

namespace peldo {

// The words of one length, in file order, in a fixed block of kTableSlots slots allocated once.
// Slots past the stored words read as the empty text.
class WordTable {
public:
    explicit WordTable(int length = kMinWordLength);

    int length() const { return m_length; }
    int stored() const { return m_stored; }
    bool isFull() const { return m_stored >= kTableSlots; }

    QByteArrayView slot(int index) const;
    // Stores a word of exactly length() bytes in the next slot; refused when full or of another length.
    bool append(QByteArrayView word);
    void clear()
    {
        m_stored = 0;
        m_pool = 0;
        m_rare = 0;
    }

    // The pool of secrets: the first words of the table, as many as the file's second line says (0: it says
    // nothing usable). Secrets are drawn from the first drawRange(words) of `words` slots: the pool when it
    // is 1..words, otherwise every word, so that a file without the line works as before.
    int pool() const { return m_pool; }
    void setPool(int pool) { m_pool = pool; }
    int drawRange(int words) const { return m_pool >= 1 && m_pool <= words ? m_pool : words; }

    // The words "Mots rares" draws from: the first words of the table, as many as the file's third line says
    // (0: it says nothing usable); the words after them are accepted as guesses and never drawn. rareRange(words)
    // is that number when it is 1..words, otherwise every word, as for a file without the line. A number
    // smaller than the pool counts as the pool, so that the option never draws from fewer words than a grid
    // without it: max(rare, drawRange(words)).
    int rare() const { return m_rare; }
    void setRare(int rare) { m_rare = rare; }
    int rareRange(int words) const
    {
        return m_rare >= 1 && m_rare <= words ? std::max(m_rare, drawRange(words)) : words;
    }

    // First slot in 0..lastSlot whose word equals `word` byte for byte, or -1. Slot 0 is always compared.
    int indexOf(QByteArrayView word, int lastSlot) const;

private:
    friend class DictionaryFileReader;
    char* slotData(int index) { return m_letters.data() + std::size_t(index) * std::size_t(m_length); }

    int m_length;
    int m_stored = 0;
    int m_pool = 0;
    int m_rare = 0;
    std::vector<char> m_letters;
};

// `mots`: one table per word length 5..10.
class WordTables {
public:
    WordTables();
    WordTable& operator[](int length) { return m_tables.at(std::size_t(length - kMinWordLength)); }
    const WordTable& operator[](int length) const { return m_tables.at(std::size_t(length - kMinWordLength)); }

private:
    std::array<WordTable, kMaxWordLength - kMinWordLength + 1> m_tables;
};

enum class DictionaryLoad { Loaded, Missing, Unreadable };

// Loads the first line of a dictionary file into `table` (which is emptied first) and sets `compteur`
// to the number of words stored. A slot whose letters are not all "A".."Z" after the shift is skipped (neither
// stored nor counted). Stops at the table's capacity. After the CR that ends the first line, an
// optional LF and then a line of decimal digits (ended by CR, LF, byte 26 or the end of the file) give the
// table's pool; anything else leaves the pool at 0. When that line ends with CR (and an optional LF) or LF, a
// third line of the same kind gives the number of slots "Mots rares" draws from; anything else leaves it at 0.
// A missing file leaves everything as it was; a file that cannot be opened or read stores nothing and leaves
// `compteur` at 0.
DictionaryLoad loadDictionaryFile(const QString& path, WordTable& table, int& compteur);

} // namespace peldo
