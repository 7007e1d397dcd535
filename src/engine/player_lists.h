// SPDX-License-Identifier: GPL-3.0-or-later
// The player's two lists as the game holds them: the words added to the dictionary and the results won.
#pragma once

#include <QString>
#include <QStringList>

namespace peldo {

enum class PlayerList { AddedWords, Results };

// One change of a list, for whoever shows it.
struct ListChange {
    enum Kind { Added, Removed, Replaced };
    PlayerList list = PlayerList::AddedWords;
    Kind kind = Replaced;
    int index = 0; // where the entry went in, or where it was (Added, Removed)
    QString entry; // the entry added or removed
};

// The entries of one list, always in the order the game shows them: the added words alphabetically, the results
// newest first. Equal entries are kept apart: two equal results are two wins.
class OrderedList {
public:
    explicit OrderedList(PlayerList which, QStringList entries = {});

    PlayerList which() const { return m_which; }
    const QStringList& entries() const { return m_entries; }
    bool contains(const QString& entry) const { return m_entries.contains(entry); }
    // Where the entry went in.
    int add(const QString& entry);
    void remove(int index) { m_entries.removeAt(index); }
    // Every entry at once, sorted once.
    void replace(QStringList entries);

private:
    PlayerList m_which;
    QStringList m_entries;
};

} // namespace peldo
