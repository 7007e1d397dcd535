// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/game_view.h"
#include "match/result_texts.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace peldo::testing {

// A view that keeps what the engine showed last, as plain values, and counts the board's repaints.
struct RecordingView : GameView {
    // optionsChanges counts every call, so a test can tell one change from none even when the new
    // options equal the old.
    void optionsChanged(const GameOptions& o) override { options = o; ++optionsChanges; }
    void runningChanged(bool r) override { running = r; }
    void startingOrStopping() override { ++startsOrStops; }
    // A fresh game sets both the remaining and the maximum game time to the same seconds, and
    // resets the score texts to "0" before any scoresChanged arrives, so a test reads zero scores
    // right after the start.
    void gameStarted(const GameOptions& o, int seconds) override
    {
        startedWith = o;
        gameSeconds = seconds;
        gameTimeMaximum = seconds;
        score1 = score2 = QStringLiteral("0");
        ++gamesStarted;
    }
    void gridNumberChanged(int number) override { gridNumber = number; }
    void scoresChanged(int s1, int s2, bool timed) override
    {
        // As the score fields show them.
        score1 = scoreFieldText(s1, timed).value_or(score1);
        score2 = scoreFieldText(s2, timed).value_or(score2);
    }
    void turnChanged(int p, const QString& text) override
    {
        turnPlayer = p;
        turn = text;
    }
    void gameTimeChanged(int seconds) override { gameSeconds = seconds; }
    void wordTimeChanged(int seconds, bool full) override
    {
        wordSeconds = seconds;
        // Only a full word period updates the maximum; later calls carry the countdown, so
        // wordTimeMaximum keeps the length of the last full period while wordSeconds falls.
        if (full)
            wordTimeMaximum = seconds;
    }
    void messageShown(const QString& text, bool recorded) override
    {
        // message holds only the latest text, while messages keeps every one; messageShowing stays
        // true until messageClosed clears it.
        message = text;
        messageRecorded = recorded;
        messageShowing = true;
        messages.append(text);
    }
    void messageClosed() override { messageShowing = false; }
    // Changes are appended, never merged, so a test sees each change in the order it came.
    void listChanged(const ListChange& change) override { listChanges.push_back(change); }
    void dictionaryLoaded(int words) override { dictionaryWords = words; }
    // paints and settles only grow; tests compare them against a value read earlier rather than
    // against zero.
    void boardPainted() override { ++paints; }
    void boardSettled() override { ++settles; }

    GameOptions options;
    int optionsChanges = 0;
    bool running = false;
    int startsOrStops = 0;
    // startedWith changes only in gameStarted, so it keeps the options the game began with even
    // when optionsChanged later rewrites options.
    GameOptions startedWith;
    int gamesStarted = 0;
    int gridNumber = 0;
    QString score1;
    QString score2;
    int turnPlayer = 0;
    QString turn;
    int gameSeconds = 0;
    int gameTimeMaximum = 0;
    int wordSeconds = 0;
    int wordTimeMaximum = 0;
    QString message;
    bool messageRecorded = false;
    bool messageShowing = false;
    QStringList messages; // every message shown, in order
    std::vector<ListChange> listChanges;
    int dictionaryWords = 0;
    int paints = 0;
    int settles = 0;
};

} // namespace peldo::testing
