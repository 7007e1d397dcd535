// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/dialog_focus.h"

#include "shell/tab_round.h"

#include <QEvent>

#include <algorithm>

namespace peldo {
namespace {

bool canTakeFocus(const QWidget* widget)
{
    return widget && widget->isVisible() && widget->isEnabled();
}

} // namespace

DialogFocus::DialogFocus(QWidget& window, const std::vector<QWidget*>& panels) : QObject(&window), m_window(window)
{
    // A panel opens when it is shown; one left shown by the layout (the message panel, until the game's
    // start-up hides it) keeps no keyboard. It is shown explicitly here, or the window's first show would
    // show it again, as if it opened then.
    for (QWidget* panel : panels) {
        if (!panel->testAttribute(Qt::WA_WState_ExplicitShowHide))
            panel->show();
        panel->installEventFilter(this);
    }
}

void DialogFocus::setPlaces(QWidget* panel, std::function<QWidget*()> entry, QWidget* home)
{
    m_places.push_back({panel, std::move(entry), home});
}

const DialogFocus::Places* DialogFocus::placesOf(const QWidget* panel) const
{
    for (const Places& places : m_places)
        if (places.panel == panel)
            return &places;
    return nullptr;
}

QWidget* DialogFocus::top() const
{
    return m_open.empty() ? nullptr : m_open.back().panel;
}

void DialogFocus::focusAfterPanels(QWidget* widget)
{
    if (m_open.empty()) {
        widget->setFocus(Qt::OtherFocusReason);
        return;
    }
    m_open.front().returnTo = widget;
}

bool DialogFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShowToParent)
        opened(static_cast<QWidget*>(watched));
    else if (event->type() == QEvent::HideToParent)
        closed(static_cast<QWidget*>(watched));
    return false;
}

void DialogFocus::opened(QWidget* panel)
{
    if (std::any_of(m_open.begin(), m_open.end(), [panel](const Open& o) { return o.panel == panel; }))
        return;
    QWidget* focus = m_window.focusWidget();
    const Places* places = placesOf(panel);
    if (places && places->home && m_open.empty())
        focus = places->home;
    m_open.push_back({panel, focus && !panel->isAncestorOf(focus) ? focus : nullptr});
    if (m_onOpen)
        m_onOpen(panel);
    QWidget* entry = places && places->entry ? places->entry() : nullptr;
    if (!entry || !entry->isEnabled() || !panel->isAncestorOf(entry) || !entry->isVisibleTo(panel))
        entry = nextTabStop(*panel, nullptr, true);
    if (entry)
        entry->setFocus(Qt::OtherFocusReason);
}

void DialogFocus::closed(QWidget* panel)
{
    auto it = std::find_if(m_open.begin(), m_open.end(), [panel](const Open& o) { return o.panel == panel; });
    if (it == m_open.end())
        return;
    const bool wasTop = it + 1 == m_open.end();
    QPointer<QWidget> returnTo = it->returnTo;
    it = m_open.erase(it);
    if (!wasTop) {
        // A panel under another closed: the one above returns where this one would have.
        if (it != m_open.end() && (!it->returnTo || panel->isAncestorOf(it->returnTo)))
            it->returnTo = returnTo;
        return;
    }
    QWidget* where = canTakeFocus(returnTo) ? returnTo.data() : nullptr;
    // Another panel still open keeps the keyboard.
    if (QWidget* under = top()) {
        if (!where || !under->isAncestorOf(where))
            where = nextTabStop(*under, nullptr, true);
        if (where)
            where->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_onReturn && m_onReturn(where))
        return;
    if (!where)
        where = nextTabStop(m_window, nullptr, true);
    if (where)
        where->setFocus(Qt::OtherFocusReason);
}

} // namespace peldo
