// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/panels.h"

#include "engine/engine.h"
#include "shell/form_view.h"
#include "shell/options_form.h"

namespace peldo {

// One button both opens and closes its panel.
void PanelButtons::toggle(PanelCtl panel) { m_controls.setVisible(panel, !m_controls.isVisible(panel)); }

void PanelButtons::optionsClicked()
{
    // The greying is brought up to date before the panel appears.
    m_options.updateAvailability();
    toggle(ctl::optionsPanel);
}

void PanelButtons::optionsOkClicked() { m_controls.setVisible(ctl::optionsPanel, false); }

void PanelButtons::scoresClicked()
{
    // What other windows of the game saved meanwhile comes in as the list opens.
    if (!m_controls.isVisible(ctl::resultsPanel))
        m_engine.refreshList(PlayerList::Results);
    toggle(ctl::resultsPanel);
}

void PanelButtons::resultsOkClicked() { m_controls.setVisible(ctl::resultsPanel, false); }

void PanelButtons::helpClicked() { toggle(ctl::helpPanel); }

void PanelButtons::helpOkClicked()
{
    // Nothing to do when the panel is already hidden.
    if (m_controls.isVisible(ctl::helpPanel))
        m_controls.setVisible(ctl::helpPanel, false);
}

void PanelButtons::dictionaryClicked()
{
    if (!m_controls.isVisible(ctl::dictionaryPanel))
        m_engine.refreshList(PlayerList::AddedWords);
    // The count is written on every click, the one that closes the panel included.
    m_controls.setText(ctl::dictionarySizeLabel, QStringLiteral("Le dictionnaire contient actuellement : ") +
                                                     QString::number(m_engine.dictionarySize()) +
                                                     QStringLiteral(" mots"));
    toggle(ctl::dictionaryPanel);
}

void PanelButtons::dictionaryOkClicked() { m_controls.setVisible(ctl::dictionaryPanel, false); }

void PanelButtons::deleteWordClicked() { deleteSelected(ctl::addedWordsList); }

void PanelButtons::deleteResultClicked() { deleteSelected(ctl::resultsList); }

// A deletion cannot be taken back: the player says yes first (Escape says no).
void PanelButtons::deleteSelected(ListCtl box)
{
    const int selected = m_controls.selectedIndex(box);
    // A negative index means nothing is selected, so nothing is asked or deleted.
    if (selected < 0)
        return;
    // Any box other than the added words' list is taken as the results list.
    const PlayerList list = box == ctl::addedWordsList ? PlayerList::AddedWords : PlayerList::Results;
    const QString entry = m_engine.list(list).value(selected);
    const QString question = list == PlayerList::AddedWords
                                 ? QStringLiteral("Supprimer le mot « %1 » du dictionnaire ?").arg(entry)
                                 : QStringLiteral("Supprimer la ligne « %1 » ?").arg(entry);
    // Another window's save may change the list while the question is open: the entry is looked for again.
    if (!m_engine.platform().confirm(question))
        return;
    // The selection is read again after the question; if its entry is still the one named in the
    // question, that row goes, else the entry is looked up by its text.
    const int now = m_controls.selectedIndex(box);
    m_engine.removeListEntry(list, now >= 0 && m_engine.list(list).value(now) == entry
                                       ? now
                                       : int(m_engine.list(list).indexOf(entry)));
}

} // namespace peldo
