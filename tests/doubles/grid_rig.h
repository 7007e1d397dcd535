// SPDX-License-Identifier: GPL-3.0-or-later
// A running game with one grid in play, driven key by key and tick by tick, with the state's rules checked
// after every event and the board read back by pixels.
#pragma once

#include "doubles/engine_rig.h"
#include "grid/geometry.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace peldo::testing {

class GridRig : public EngineRig {
public:
    GridRig()
    {
        // The message panel shows, as after an earlier game: whatever the end of a grid does next,
        // it sets up no new grid, so a test sees the grid it played.
        engine.setMessageShowing(true);
        engine.setRunning(true);
    }

    GameState& state() { return engine.state(); }
    Board& board() { return engine.board(); }
    bool revealRunning() const { return engine.revealRunning(); }

    // The length the next grid takes, as checked in the options (0: none checked).
    void chooseLength(int length)
    {
        changeOptions([length](GameOptions& o) { o.wordLength = length; });
    }

    // A new grid of `secret`'s length; the table of that length holds `secret` and `others`.
    void startGrid(const QString& secret, const QStringList& others = {})
    {
        holdWords(secret, others);
        drawNext(secret);
        engine.newGrid();
        expectRulesHold();
    }
    // The same grid as the first of a game started with "Commencer": the players are named and the turn line
    // says whose turn it is.
    void startGame(const QString& secret, const QStringList& others = {})
    {
        holdWords(secret, others);
        // Two players: the first draw picks who begins, here player 1.
        if (engine.playerOptions().twoPlayers())
            platform.draws.push_back(1);
        drawNext(secret);
        engine.setRunning(false);
        engine.startOrStopClicked();
        expectRulesHold();
    }

    void press(int key)
    {
        engine.keyPressed(key);
        expectRulesHold();
    }
    void typeWord(const QString& letters)
    {
        for (QChar c : letters)
            press(c.toUpper().unicode());
    }
    void tick()
    {
        engine.revealTick();
        expectRulesHold();
    }
    // Ticks until the reveal stops; returns the number of ticks.
    int revealRow(int limit = 40)
    {
        int ticks = 0;
        while (revealRunning() && ticks < limit) {
            tick();
            ++ticks;
        }
        return ticks;
    }
    // Submits `word` in the next row as an accepted proposal, whatever its first letter: the marking examples
    // pair secrets and proposals that start differently, which typing would refuse. The word counts as known
    // (the player's added words take it when its table lacks it), and the secret lends it its first letter for
    // the submission only, so the reveal judges it against the real secret.
    void submitAccepted(const QString& word)
    {
        const QByteArray proposal = word.toLatin1();
        const int lastSlot = std::max(0, state().wordCounts[std::size_t(proposal.size())] - 1);
        if (state().wordTables[int(proposal.size())].indexOf(proposal, lastSlot) < 0 &&
            !engine.list(PlayerList::AddedWords).contains(word))
            engine.replaceList(PlayerList::AddedWords, engine.list(PlayerList::AddedWords) + QStringList{word});
        QByteArray& secret = state().secret;
        const char first = secret.at(0);
        secret[0] = proposal.at(0);
        ++state().row;
        engine.submitRow(proposal);
        secret[0] = first;
        EXPECT_FALSE(state().refused) << word.toStdString();
        expectRulesHold();
    }
    void proposeWord(const QString& word)
    {
        typeWord(word);
        revealRow();
    }

    void expectRulesHold()
    {
        EXPECT_EQ(invariantViolations(state(), revealRunning()), QStringList()) << "after an event";
    }

    // Pixels of a cell, by role. The band sample lies between the outline and the letter box, inside the
    // disc of a misplaced letter; the box sample is in the top rows of the letter box, above every glyph.
    QRect cell(int column, int row) const { return cellRect(engine.state().gridLeft, column, row); }
    int bandColor(int column, int row)
    {
        const QRect r = cell(column, row);
        return engine.board().colorAt(r.left() + 6, r.top() + 32);
    }
    int revealBoxColor(int column, int row)
    {
        const QPoint p = revealLetterPosition(engine.state().gridLeft, column, row);
        return engine.board().colorAt(p.x() + 14, p.y() + 2);
    }
    int setBoxColor(int column, int row)
    {
        const QPoint p = setLetterPosition(engine.state().gridLeft, column, row);
        return engine.board().colorAt(p.x() + 14, p.y() + 2);
    }
    int cornerColor(int column, int row)
    {
        const QRect r = cell(column, row);
        return engine.board().colorAt(r.left() + 1, r.top() + 1);
    }
    int outlineColor(int column, int row)
    {
        const QRect r = cell(column, row);
        return engine.board().colorAt(r.left(), r.top() + 32);
    }
    // Whether every pixel inside the outline has `color`.
    bool interiorIs(int column, int row, int color)
    {
        const QRect inner = cell(column, row).adjusted(1, 1, -1, -1);
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x)
                if (engine.board().colorAt(x, y) != color)
                    return false;
        return true;
    }
    // Whether the box of a set letter at this cell holds dark glyph pixels (a letter is shown there).
    bool showsSetLetter(int column, int row)
    {
        const QPoint p = setLetterPosition(engine.state().gridLeft, column, row);
        const QRect box = engine.board().textBox(p.x(), p.y(), "M");
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (engine.board().colorAt(x, y) == kBlack)
                    return true;
        return false;
    }

private:
    void holdWords(const QString& secret, const QStringList& others)
    {
        QStringList words = others;
        if (!words.contains(secret))
            words.append(secret);
        setWords(int(secret.size()), words);
        chooseLength(int(secret.size()));
    }
};

} // namespace peldo::testing
