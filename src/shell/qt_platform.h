// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/platform.h"

#include <QPointer>
#include <QWidget>

#include <random>

namespace peldo {

// The desktop's services for the game: random numbers, today's date, the beep and the modal boxes,
// shown over the window that holds `form` (the full-screen view when there is one).
class QtPlatform : public Desktop {
public:
    // Seeded at once: the first player of the first game is drawn before any grid reseeds.
    explicit QtPlatform(QWidget& form) : m_form(&form) { reseedRandom(); }

    void reseedRandom() override;
    int randomBelow(int n) override;
    QString shortDate() const override;
    void beep() override;
    bool confirm(const QString& text) override;
    void message(const QString& text) override;
    void closeWindow() override;

private:
    void giveBackKeyboard();

    QPointer<QWidget> m_form;
    std::mt19937 m_generator;
};

} // namespace peldo
