// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary loader on any file: it stores only words of letters "A".."Z", never past the table's last slot.
#include "fuzz_support.h"
#include "words/word_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace peldo;
    // An empty input has no first byte to pick a word length from, so it is passed over.
    if (size == 0)
        return 0;
    // Static, so the tables outlive each input: an input loads into a table that an earlier input
    // of the same length may already have filled, and the checks must hold all the same.
    static WordTables tables;
    // The first byte, taken modulo the number of lengths, picks a length from kMinWordLength to
    // kMaxWordLength inclusive; a first byte of 0 picks the shortest.
    const int length = kMinWordLength + data[0] % (kMaxWordLength - kMinWordLength + 1);
    WordTable& table = tables[length];
    // Starts at -1, so a load that never sets it fails the count check below.
    int compteur = -1;
    // The bytes after the first become the file's whole content.
    const QString path = fuzz::scratchFile("X.frd", fuzz::input(data + 1, size - 1));
    fuzz::require(loadDictionaryFile(path, table, compteur) == DictionaryLoad::Loaded, "a readable file loads");
    fuzz::require(compteur == table.stored() && compteur >= 0 && compteur <= kTableSlots, "compteur counts the words");
    for (int i = 0; i < table.stored(); ++i) {
        const QByteArrayView word = table.slot(i);
        fuzz::require(word.size() == length, "every word has the table's length");
        for (char c : word)
            fuzz::require(c >= 'A' && c <= 'Z', "every word is letters A..Z");
    }
    // Each range is asked with the stored count as its bound, so neither may name a slot past the
    // last word loaded.
    fuzz::require(table.drawRange(table.stored()) <= table.stored(), "secrets are drawn among stored words");
    fuzz::require(table.rareRange(table.stored()) <= table.stored(), "rare words are drawn among stored words");
    fuzz::require(table.rareRange(table.stored()) >= table.drawRange(table.stored()),
                  "\"Mots rares\" draws from no fewer words than a grid without it");
    return 0;
}
