// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary panel: the dictionary's size and the deletion of added words.
#include "engine/engine.h"

namespace peldo {

void Engine::dictionaryClicked()
{
    // Refreshed only while the panel is hidden, just before it opens, so the count below takes in
    // words other windows saved meanwhile.
    if (m_listKeeper && !m_controls.isVisible(ctl::dictionaryPanel))
        m_listKeeper->refresh(ctl::addedWordsList);
    int words = int(m_controls.items(ctl::addedWordsList).size());
    // Adds the loaded words of each length from kMinWordLength to kMaxWordLength to the added
    // ones: 3 added words and 2000 six-letter words give 2003.
    for (int length = kMinWordLength; length <= kMaxWordLength; ++length)
        words += m_state.wordCounts[std::size_t(length)];
    m_controls.setText(ctl::dictionarySizeLabel, QStringLiteral("Le dictionnaire contient actuellement : ") +
                                         QString::number(words) + QStringLiteral(" mots"));
    m_controls.setVisible(ctl::dictionaryPanel, !m_controls.isVisible(ctl::dictionaryPanel));
}

void Engine::deleteAddedWordClicked() { removeSelectedLine(ctl::addedWordsList); }

} // namespace peldo
