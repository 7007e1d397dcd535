// SPDX-License-Identifier: GPL-3.0-or-later
// A running game with one grid in play, driven key by key and tick by tick, with the state's rules checked
// after every event and the board read back by pixels.
#pragma once

#include "doubles/engine_rig.h"
#include "grid/geometry.h"

#include <gtest/gtest.h>

namespace peldo::testing {

class GridRig : public EngineRig {
public:
    GridRig()
    {
        // The message panel shows, as after an earlier game: whatever the end of a grid does next,
        // it sets up no new grid, so a test sees the grid it played.
        controls.setVisible(ctl::messagePanel, true);
        engine.setRunning(true);
    }

    GameState& state() { return engine.state(); }
    Board& board() { return engine.board(); }
    bool revealRunning() const { return controls.isEnabled(ctl::revealTimer); }

    // A new grid of `secret`'s length; the table of that length holds `secret` and `others`.
    void startGrid(const QString& secret, const QStringList& others = {})
    {
        QStringList words = others;
        if (!words.contains(secret))
            words.append(secret);
        setWords(int(secret.size()), words);
        controls.chooseLength(int(secret.size()));
        drawNext(secret);
        engine.newGrid();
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
    // Hands the reveal a proposal as `submitRow` leaves an accepted one, whatever its first letter: the marking
    // examples pair secrets and proposals that start differently, which typing would refuse.
    void submitAccepted(const QString& word)
    {
        ++state().row;
        state().proposal = word.toLatin1();
        state().refused = false;
        state().column = 0;
        controls.setEnabled(ctl::revealTimer, true);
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
};

} // namespace peldo::testing
