// SPDX-License-Identifier: GPL-3.0-or-later
// The player's two lists: the words added to the dictionary and the results.
#include "engine/engine.h"

namespace peldo {

void Engine::replaceList(PlayerList which, const QStringList& entries)
{
    // The entries are sorted into the list's own order; the keeper is not told of a replacement.
    listOf(which).replace(entries);
    // Index 0 and an empty text stand for the whole list here.
    m_view->listChanged({which, ListChange::Replaced, 0, QString()});
}

void Engine::addListEntry(PlayerList which, const QString& entry)
{
    // This is the index where the entry landed in the sorted order, passed on so the view can
    // insert at the same place.
    const int at = listOf(which).add(entry);
    m_view->listChanged({which, ListChange::Added, at, entry});
    if (m_listKeeper)
        m_listKeeper->listChanged(which);
}

void Engine::removeListEntry(PlayerList which, int index)
{
    OrderedList& list = listOf(which);
    // An out-of-range index changes nothing, and neither the view nor the keeper hears of it.
    if (index < 0 || index >= list.entries().size())
        return;
    // The text is copied before removal, so the view still gets the entry that went.
    const QString entry = list.entries().at(index);
    list.remove(index);
    m_view->listChanged({which, ListChange::Removed, index, entry});
    if (m_listKeeper)
        m_listKeeper->listChanged(which);
}

void Engine::refreshList(PlayerList which)
{
    // With no keeper there is nothing to take in.
    if (m_listKeeper)
        m_listKeeper->refresh(which);
}

int Engine::dictionarySize() const
{
    // The added words come first, then each length's count from kMinWordLength to kMaxWordLength.
    int words = int(list(PlayerList::AddedWords).size());
    for (int length = kMinWordLength; length <= kMaxWordLength; ++length)
        words += m_state.wordCounts[std::size_t(length)];
    return words;
}

} // namespace peldo
