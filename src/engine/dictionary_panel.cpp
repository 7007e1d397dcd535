// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary panel: the dictionary's size and the deletion of added words.
#include "engine/engine.h"

namespace peldo {

void Engine::dictionaryClicked()
{
    if (m_listKeeper && !m_controls.isVisible(ctl::Panel2))
        m_listKeeper->refresh(ctl::ListBox2);
    int words = int(m_controls.items(ctl::ListBox2).size());
    for (int length = kMinWordLength; length <= kMaxWordLength; ++length)
        words += m_etat.nbmots[std::size_t(length)];
    m_controls.setText(ctl::Label10, QStringLiteral("Le dictionnaire contient actuellement : ") +
                                         QString::number(words) + QStringLiteral(" mots"));
    m_controls.setVisible(ctl::Panel2, !m_controls.isVisible(ctl::Panel2));
}

void Engine::deleteAddedWordClicked() { removeSelectedLine(ctl::ListBox2); }

} // namespace peldo
