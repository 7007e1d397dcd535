// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/form_view.h"

#include "engine/engine.h"
#include "match/result_texts.h"
#include "layout/layout_tables.h"
#include "shell/panel_table.h"

#include <iterator>

namespace peldo {
namespace {

// The turn line sits under the name of the player whose turn it is.
constexpr int kTurnLabelLeft1 = 41;
constexpr int kTurnLabelLeft2 = 790;

} // namespace

ListCtl listBoxOf(PlayerList list)
{
    return list == PlayerList::AddedWords ? ctl::addedWordsList : ctl::resultsList;
}

FormView::FormView(Controls& controls, const Engine& engine, std::function<void(const GameOptions&)> showOptions)
    : m_controls(controls), m_engine(engine), m_showOptions(std::move(showOptions))
{
}

void FormView::optionsChanged(const GameOptions& options)
{
    if (m_showOptions)
        m_showOptions(options);
}

void FormView::runningChanged(bool running)
{
    m_controls.setText(ctl::startButton, QString::fromUtf8(running ? kStopCaption : kStartCaption));
    // The options and the word of the day wait for the end of a game.
    m_controls.setEnabled(ctl::optionsButton, !running);
    m_controls.setEnabled(ctl::dailyButton, !running);
}

void FormView::startingOrStopping()
{
    // Not the start button: Space or Return held down would start or stop the game again.
    m_controls.setFocus(ctl::scoresButton);
}

void FormView::gameStarted(const GameOptions&, int gameSeconds)
{
    Controls& c = m_controls;
    c.setVisible(ctl::boardPicture, true);
    // The panels the player opened close, from the bottom of the stack up. The message panel is left alone: it
    // holds back grids until its "Ok".
    for (auto row = std::rbegin(kPanels); row != std::rend(kPanels); ++row)
        if (row->role == PanelRole::Dialog)
            c.setVisible(row->panel, false);
    c.setText(ctl::player1Name, m_engine.playerName(1));
    c.setText(ctl::player2Name, m_engine.playerName(2));
    c.setMaximum(ctl::gameTimeBar, gameSeconds);
    c.setPosition(ctl::gameTimeBar, gameSeconds);
    c.setText(ctl::score1Field, QStringLiteral("0"));
    c.setText(ctl::score2Field, QStringLiteral("0"));
}

void FormView::gridNumberChanged(int number) { m_controls.setText(ctl::gridLabel, gridNumberText(number)); }

void FormView::scoresChanged(int score1, int score2, bool timed)
{
    if (const std::optional<QString> text = scoreFieldText(score1, timed))
        m_controls.setText(ctl::score1Field, *text);
    if (const std::optional<QString> text = scoreFieldText(score2, timed))
        m_controls.setText(ctl::score2Field, *text);
}

void FormView::turnChanged(int player, const QString& text)
{
    // With no game the line goes back to where the window starts it.
    static const int restingLeft = layout::findRow(controlName(ctl::turnLabel))->left;
    m_controls.setLeft(ctl::turnLabel, player == 1 ? kTurnLabelLeft1 : player == 2 ? kTurnLabelLeft2 : restingLeft);
    m_controls.setText(ctl::turnLabel, text);
}

void FormView::gameTimeChanged(int secondsLeft)
{
    m_controls.setText(ctl::secondsLabel, secondsLeftText(secondsLeft));
    m_controls.setPosition(ctl::gameTimeBar, secondsLeft);
}

void FormView::wordTimeChanged(int secondsLeft, bool full)
{
    if (full)
        m_controls.setMaximum(ctl::wordTimeBar, secondsLeft);
    m_controls.setPosition(ctl::wordTimeBar, secondsLeft);
}

void FormView::messageShown(const QString& text, bool recorded)
{
    m_controls.setText(ctl::messageText, text);
    m_controls.setVisible(ctl::messageTitle, recorded);
    m_controls.setVisible(ctl::messagePanel, true);
}

void FormView::messageClosed() { m_controls.setVisible(ctl::messagePanel, false); }

void FormView::listChanged(const ListChange& change)
{
    const ListCtl box = listBoxOf(change.list);
    switch (change.kind) {
    case ListChange::Added: m_controls.addItem(box, change.entry); break;
    case ListChange::Removed: m_controls.removeItem(box, change.index); break;
    case ListChange::Replaced: m_controls.setItems(box, m_engine.list(change.list)); break;
    }
}

void FormView::dictionaryLoaded(int words)
{
    m_controls.setText(ctl::wordCountLabel, QStringLiteral("Mots du dictionnaire : ") + QString::number(words));
}

void FormView::boardPainted() { m_controls.refreshBoard(); }

void FormView::boardSettled() { m_controls.boardChanged(); }

} // namespace peldo
