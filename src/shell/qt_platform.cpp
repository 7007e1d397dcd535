// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/qt_platform.h"

#include "shell/full_screen_view.h"

#include <QApplication>
#include <QDate>
#include <QMessageBox>
#include <QPushButton>

#include <chrono>

namespace peldo {

// Takes a 64-bit tick count from the clock and feeds both its low and high 32-bit halves to
// seed_seq, so the seed depends on the whole count and not only on its low bits.
void QtPlatform::reseedRandom()
{
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seed{static_cast<unsigned>(now), static_cast<unsigned>(now >> 32)};
    m_generator.seed(seed);
}

int QtPlatform::randomBelow(int n)
{
    // With n of 1 only 0 is possible, and with 0 or less the range 0..n-1 is empty, so 0 comes
    // back without drawing and the generator does not advance.
    if (n <= 1)
        return 0;
    return std::uniform_int_distribution<int>(0, n - 1)(m_generator);
}

// A fixed day/month/year pattern, so for example 5 March of a year shows as 05/03/yyyy whatever
// the locale.
QString QtPlatform::shortDate() const
{
    // Every text of the game is French, whatever the desktop's language.
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

void QtPlatform::beep()
{
    QApplication::beep();
}

bool QtPlatform::confirm(const QString& text)
{
    // The box starts with no standard buttons so that its answers read "Oui" and "Non" rather than
    // the desktop's translated Yes and No.
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmation"), text, QMessageBox::NoButton,
                    hostWindow(m_form));
    QPushButton* yes = box.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // Escape counts as "Non", and only a click on "Oui" returns true.
    box.setEscapeButton(no);
    box.exec();
    // Runs after the modal loop ends, whatever the answer, so typing goes straight back to the
    // grid.
    giveBackKeyboard();
    return box.clickedButton() == yes;
}

void QtPlatform::message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("QUILVANE PELDO"), text, QMessageBox::Ok,
                    hostWindow(m_form));
    box.exec();
    giveBackKeyboard();
}

// Does nothing when there is no host window or it is hidden.
void QtPlatform::giveBackKeyboard()
{
    // The keys go back to the game's window and its focused control, even where no window manager hands
    // them back.
    if (QWidget* window = hostWindow(m_form); window && window->isVisible())
        window->activateWindow();
}

void QtPlatform::closeWindow()
{
    if (QWidget* window = hostWindow(m_form))
        window->close();
}

} // namespace peldo
