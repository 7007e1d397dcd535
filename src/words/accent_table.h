// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace peldo {

// "accents.frd", beside the dictionary files: how the secrets and the words of the day are written for the
// player's eyes (ELEVE -> ÉLÈVE, COEUR -> CŒUR). UTF-8 text, one word a line (CR LF or LF): the plain capitals
// alone, or the plain capitals, one space and the accented capitals.
inline constexpr char kAccentFile[] = "accents.frd";
// Far above the shipped table; a larger file is refused rather than read into memory.
inline constexpr qint64 kMaxAccentFileBytes = 4 * 1024 * 1024;

enum class AccentLoad { Loaded, Missing, Unreadable };

// The plain capitals "A".."Z" of an accented word: accents dropped, Œ and Æ spelled OE and AE, lower case
// raised. Empty when a letter has no plain form (a digit, a hyphen, a foreign letter).
QByteArray plainSpelling(const QString& word);

class AccentTable {
public:
    // Reads the table; the table is emptied first. A line whose accented spelling is not its plain word
    // once folded, or whose plain word is not 5 to 10 capitals "A".."Z", is skipped.
    AccentLoad load(const QString& path);
    // The same from the file's bytes.
    void read(QByteArrayView bytes);

    // The word as the player reads it: its accented capitals, or the plain word itself when the table does
    // not know it (or knows it has no accent).
    QString display(const QByteArray& plainWord) const;
    bool contains(const QByteArray& plainWord) const { return m_words.contains(plainWord); }
    int size() const { return int(m_words.size()); }

private:
    QHash<QByteArray, QString> m_words; // plain -> accented; empty when the word has no accent
};

} // namespace peldo
