// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/kept_list.h"

#include "words/code_page.h"
#include "words/sorted_list.h"

#include <QHash>

namespace peldo {
namespace {

constexpr char kUtf16Refusal[] = "fichier UTF-16 contenant des caractères que le jeu ne peut pas enregistrer";

QString asTheFileHoldsIt(const QString& entry)
{
    return decodeCp1252(encodeCp1252(entry));
}

} // namespace

KeptList::KeptList(Options options) : m_options(std::move(options)), m_entries(m_options.whenMissing) {}

ListFileStatus KeptList::load(const QString& readFrom, QString* problem)
{
    m_readFrom = readFrom;
    m_changes.clear();
    m_complete = true;
    m_entries = m_options.whenMissing;
    m_loadProblem.clear();
    if (readFrom != m_options.path)
        m_pathStampAtLoad = fileStamp(m_options.path);

    FileBytes file = readFileBytes(readFrom, kMaxListFileBytes);
    m_readStamp = file.stamp;
    std::optional<QByteArray> text;
    if (file.status == ListFileStatus::Read) {
        text = listFileText(std::move(file.bytes));
        if (!text) {
            file.status = ListFileStatus::Unreadable;
            file.problem = QLatin1String(kUtf16Refusal);
        }
    }
    if (file.status == ListFileStatus::Unreadable) {
        m_readStamp = {};
        m_loadProblem = file.problem;
        if (problem)
            *problem = file.problem;
        return ListFileStatus::Unreadable;
    }
    if (text) {
        KeptEntries kept = keptListEntries(*text);
        m_entries = std::move(kept.entries);
        m_complete = kept.complete;
    }
    return file.status;
}

void KeptList::change(const QString& entry, int count)
{
    const int now = m_changes.value(entry) + count;
    if (now == 0)
        m_changes.remove(entry);
    else
        m_changes.insert(entry, now);
}

bool KeptList::take(const QStringList& now)
{
    // A change from the window is one entry added at its place or one taken away: what lies before and after it
    // is the same on both sides and is not looked at twice.
    const QStringList& old = m_entries;
    qsizetype head = 0;
    while (head < old.size() && head < now.size() && old[head] == now[head])
        ++head;
    qsizetype tail = 0;
    while (tail < old.size() - head && tail < now.size() - head &&
           old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    for (qsizetype i = head; i < old.size() - tail; ++i)
        change(old[i], -1);
    bool altered = false;
    QStringList taken = now;
    for (qsizetype i = head; i < now.size() - tail; ++i) {
        const QString kept = asTheFileHoldsIt(now[i]);
        if (kept != now[i]) {
            taken[i] = kept;
            altered = true;
        }
        change(kept, +1);
    }
    m_entries = std::move(taken);
    return altered;
}

void KeptList::adoptOrder(const QStringList& shown)
{
    m_entries = shown;
}

// Whether the list was read from another copy than the save path, and nothing has been saved to the path since:
// the file there is then an older copy, not a newer one, and the copy read is the list.
bool KeptList::readFromOlderCopy(const FileStamp& atPath) const
{
    return !m_readFrom.isEmpty() && m_readFrom != m_options.path && atPath == m_pathStampAtLoad;
}

std::optional<QByteArray> KeptList::textOf(const FileBytes& file) const
{
    if (file.status == ListFileStatus::Missing)
        return joinListText(m_options.whenMissing);
    return listFileText(file.bytes);
}

// The file's lines with this window's changes: a deleted entry takes away one equal line, an added one comes
// first (so that it is among the entries kept in memory when the file holds more than them). The lines kept
// are copied as they stand, ends included: what the game does not show is written back unchanged.
KeptList::Merged KeptList::merge(QByteArrayView text) const
{
    QHash<QByteArray, int> deletions;
    int deletionsLeft = 0;
    QHash<QByteArray, bool> additionFound; // for a list of distinct entries: whether the file holds it already
    for (auto it = m_changes.cbegin(); it != m_changes.cend(); ++it) {
        const QByteArray bytes = encodeCp1252(it.key());
        if (it.value() < 0) {
            deletions.insert(bytes, -it.value());
            deletionsLeft -= it.value();
        } else if (m_options.distinct) {
            additionFound.insert(bytes, false);
        }
    }
    // A file is looked at line by line only as long as it must be: up to the last addition found, up to the last
    // line deleted. The rest is copied at once.
    QByteArrayView line;
    QByteArrayView withEnd;
    qsizetype additionsLeft = additionFound.size();
    for (ListLineReader lines(text); additionsLeft > 0 && lines.next(&line, &withEnd);) {
        const auto found = additionFound.find(QByteArray::fromRawData(line.data(), line.size()));
        if (found != additionFound.end() && !*found) {
            *found = true;
            --additionsLeft;
        }
    }

    QByteArray merged;
    merged.reserve(text.size() + 1024); // room for a few additions: no second copy of a large file
    for (auto it = m_changes.cbegin(); it != m_changes.cend(); ++it) {
        if (it.value() <= 0)
            continue;
        const QByteArray bytes = encodeCp1252(it.key());
        if (m_options.distinct && additionFound.value(bytes))
            continue;
        for (int i = 0; i < (m_options.distinct ? 1 : it.value()); ++i)
            merged += bytes + "\r\n";
    }
    ListLineReader lines(text);
    while (deletionsLeft > 0 && lines.next(&line, &withEnd)) {
        const auto deleted = deletions.find(QByteArray::fromRawData(line.data(), line.size()));
        if (deleted != deletions.end() && *deleted > 0) {
            --*deleted;
            --deletionsLeft;
            continue;
        }
        merged += withEnd;
    }
    merged += lines.rest();

    Merged result;
    KeptEntries entries = keptListEntries(merged);
    result.complete = entries.complete;
    if (entries.complete) {
        // The whole list is known: written in the order the game shows it, as a list saved by one window is.
        sortListEntries(entries.entries);
        QByteArray sorted = joinListText(entries.entries);
        // Lines ended by LF alone take a byte more each: a list that then passes the limit keeps its own ends.
        result.bytes = sorted.size() <= kMaxListFileBytes ? std::move(sorted) : std::move(merged);
    } else {
        result.bytes = std::move(merged);
    }
    result.entries = std::move(entries.entries);
    return result;
}

SaveResult KeptList::save(bool* othersChanged)
{
    if (othersChanged)
        *othersChanged = false;
    bool changedElsewhere = false;
    bool unchanged = false;
    Merged adopted;
    // Under the lock, with the file at the save path as it is now.
    const auto mergeInto = [&](const FileBytes& atPath) -> MergedBytes {
        FileBytes fromReadCopy;
        const FileBytes* now = &atPath;
        if (readFromOlderCopy(atPath.stamp)) {
            if (!m_loadProblem.isEmpty())
                return {{}, m_loadProblem, true};
            fromReadCopy = readFileBytes(m_readFrom, kMaxListFileBytes);
            if (fromReadCopy.status == ListFileStatus::Unreadable)
                return {{}, fromReadCopy.problem, true};
            now = &fromReadCopy;
        }
        if (now->stamp == m_readStamp && m_complete) {
            // Nothing saved by another window since this one read the file: its entries are the whole list.
            unchanged = true;
            return {joinListText(m_entries), {}, false};
        }
        if (now->stamp == m_readStamp && m_changes.isEmpty() && now == &atPath) {
            // A list larger than what is kept, unchanged on both sides: the file is the list already.
            unchanged = true;
            return {{}, {}, false, true};
        }
        const std::optional<QByteArray> text = textOf(*now);
        if (!text)
            return {{}, QLatin1String(kUtf16Refusal), true};
        changedElsewhere = now->stamp != m_readStamp;
        adopted = merge(*text);
        if (adopted.bytes.size() > kMaxListFileBytes)
            return {{},
                    QStringLiteral("la liste dépasserait la taille permise de %1 Mo")
                        .arg(kMaxListFileBytes / (1024 * 1024)),
                    false};
        return {adopted.bytes, {}, false};
    };
    SaveResult result = saveMerged(m_options.path, kMaxListFileBytes, mergeInto);
    if (!result.saved)
        return result;

    if (!unchanged) {
        m_entries = std::move(adopted.entries);
        m_complete = adopted.complete;
        // A list larger than what is kept shows the first lines of the file as written, which moved.
        if (othersChanged)
            *othersChanged = changedElsewhere || !m_complete;
    }
    m_changes.clear();
    m_readFrom = m_options.path;
    m_readStamp = result.stamp;
    m_loadProblem.clear();
    return result;
}

// This window's changes applied to a list read again. When the whole file was read, changes that no longer change
// anything (an entry another window deleted too, or added already) are dropped.
QStringList KeptList::withChanges(QStringList base, bool pruneChanges)
{
    QHash<QString, qsizetype> firstIndex;
    for (auto it = m_changes.begin(); it != m_changes.end();) {
        const QString& entry = it.key();
        int count = it.value();
        if (count < 0) {
            while (count < 0) {
                const qsizetype at = base.indexOf(entry);
                if (at < 0)
                    break;
                base.removeAt(at);
                ++count;
            }
            if (pruneChanges && count < 0) {
                it.value() -= count;
                if (it.value() == 0) {
                    it = m_changes.erase(it);
                    continue;
                }
            }
        } else if (m_options.distinct && base.contains(entry)) {
            if (pruneChanges) {
                it = m_changes.erase(it);
                continue;
            }
        } else {
            for (int i = 0; i < (m_options.distinct ? 1 : count); ++i)
                base.append(entry);
        }
        ++it;
    }
    return base;
}

bool KeptList::refresh()
{
    const QString source = readFromOlderCopy(fileStamp(m_options.path)) ? m_readFrom : m_options.path;
    if (fileStamp(source) == m_readStamp)
        return false;
    FileBytes file = readFileBytes(source, kMaxListFileBytes);
    if (file.status == ListFileStatus::Unreadable)
        return false;
    const std::optional<QByteArray> text = textOf(file);
    if (!text)
        return false;
    KeptEntries kept = keptListEntries(*text);
    m_complete = kept.complete;
    m_entries = withChanges(std::move(kept.entries), kept.complete);
    m_readFrom = source;
    m_readStamp = file.stamp;
    m_loadProblem.clear();
    return true;
}

} // namespace peldo
