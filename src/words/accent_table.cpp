// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/accent_table.h"

#include "words/dictionary_format.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace peldo {

// A single character with no plain form, such as a digit, empties the whole result, so it never
// equals a table word.
QByteArray plainSpelling(const QString& word)
{
    QByteArray plain;
    plain.reserve(word.size() + 2);
    // Decomposition splits a letter such as É into E and a combining accent, which is then
    // dropped; Œ and Æ do not decompose, so they are spelled out, and "Cœur" gives COEUR.
    for (const QChar c : word.normalized(QString::NormalizationForm_D)) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const QChar upper = c.toUpper();
        if (upper == QChar(0x0152)) // Œ
            plain += "OE";
        else if (upper == QChar(0x00C6)) // Æ
            plain += "AE";
        else if (upper >= QLatin1Char('A') && upper <= QLatin1Char('Z'))
            plain += char(upper.unicode());
        else
            return {};
    }
    return plain;
}

namespace {

bool isTableWord(const QByteArray& word)
{
    // toLatin1 turns characters beyond Latin-1 into bytes outside A..Z, so they fail the letter
    // test here too.
    if (word.size() < kMinWordLength || word.size() > kMaxWordLength)
        return false;
    for (const char c : word)
        if (c < 'A' || c > 'Z')
            return false;
    return true;
}

} // namespace

void AccentTable::read(QByteArrayView bytes)
{
    m_words.clear();
    const QString text = QStringDecoder(QStringDecoder::Utf8).decode(bytes);
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        const QByteArray plain = (space < 0 ? line : line.left(space)).toLatin1();
        // The plain word is the text before the first space; when there is a space the rest must
        // fold back to it, so an empty accented part after a trailing space skips the line.
        if (!isTableWord(plain) || (space >= 0 && plainSpelling(line.mid(space + 1).toString()) != plain))
            continue;
        // A later line for the same plain word replaces an earlier one; a line without a space
        // stores an empty string, meaning the word has no accent.
        m_words.insert(plain, space < 0 ? QString() : line.mid(space + 1).toString());
    }
}

AccentLoad AccentTable::load(const QString& path)
{
    m_words.clear();
    if (!QFileInfo(path).isFile())
        return AccentLoad::Missing;
    QFile file(path);
    // The size is checked before reading and again on the bytes read, one beyond the limit, so a
    // file that grew meanwhile is still refused; on any failure the table stays empty.
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxAccentFileBytes)
        return AccentLoad::Unreadable;
    const QByteArray bytes = file.read(kMaxAccentFileBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kMaxAccentFileBytes)
        return AccentLoad::Unreadable;
    read(bytes);
    return AccentLoad::Loaded;
}

QString AccentTable::display(const QByteArray& plainWord) const
{
    const auto found = m_words.constFind(plainWord);
    if (found == m_words.constEnd() || found->isEmpty())
        return QString::fromLatin1(plainWord);
    return *found;
}

} // namespace peldo
