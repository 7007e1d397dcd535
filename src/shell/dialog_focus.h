// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace peldo {

// The window's pop-up panels behave as dialogs for the keyboard: a panel that opens takes the focus on its
// first stop (or its own entry), Tab, Shift+Tab and the arrows stay inside the panel opened last, Escape closes
// that one, and when it closes the focus goes back where it was before (or where the game asked for it
// meanwhile).
class DialogFocus : public QObject {
public:
    DialogFocus(QWidget& window, const std::vector<QWidget*>& panels);

    // Told when a panel opens, before the focus moves into it.
    void setOpenHandler(std::function<void(QWidget* panel)> handler) { m_onOpen = std::move(handler); }
    // A panel with places of its own: `entry` gives the control it opens on (null: its first stop); `home`, when
    // given, is where the focus goes back to once it closes if it opened over no other panel, instead of where
    // the focus was then (the game may still ask for another place meanwhile).
    void setPlaces(QWidget* panel, std::function<QWidget*()> entry, QWidget* home = nullptr);
    // Gives the focus back when a panel closes: gets where it was (null when that control is gone or hidden)
    // and says whether it placed the focus itself; otherwise the focus goes there, or to the window's first
    // stop.
    void setReturnHandler(std::function<bool(QWidget* where)> handler) { m_onReturn = std::move(handler); }

    // The open panel the keyboard is kept in, or null.
    QWidget* top() const;
    // The focus goes to `widget` when the panels are closed; at once when none is open.
    void focusAfterPanels(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Open {
        QWidget* panel;
        QPointer<QWidget> returnTo;
    };
    struct Places {
        QWidget* panel;
        std::function<QWidget*()> entry;
        QPointer<QWidget> home;
    };
    const Places* placesOf(const QWidget* panel) const;
    void opened(QWidget* panel);
    void closed(QWidget* panel);

    QWidget& m_window;
    std::vector<Open> m_open; // in the order they opened
    std::vector<Places> m_places;
    std::function<void(QWidget*)> m_onOpen;
    std::function<bool(QWidget*)> m_onReturn;
};

} // namespace peldo
