// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "shell/controls.h"

namespace peldo {

class Engine;
class OptionsForm;

// The buttons that open and close the pop-up panels ("Options de jeu", "Voir Scores", "Aide", "Dictionnaire"
// and their "Ok"), and the deletions in the panels' lists. None touches another panel, the focus or the game.
class PanelButtons {
public:
    PanelButtons(Controls& controls, Engine& engine, OptionsForm& options)
        : m_controls(controls), m_engine(engine), m_options(options)
    {
    }

    void optionsClicked();
    void optionsOkClicked();
    void scoresClicked();
    void resultsOkClicked();
    void helpClicked();
    void helpOkClicked();
    void dictionaryClicked();
    void dictionaryOkClicked();
    void deleteWordClicked();   // "Supprimer mot"
    void deleteResultClicked(); // "Sup. ligne"

private:
    void toggle(PanelCtl panel);
    void deleteSelected(ListCtl box);

    Controls& m_controls;
    Engine& m_engine;
    OptionsForm& m_options;
};

} // namespace peldo
