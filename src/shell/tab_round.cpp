// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/tab_round.h"

#include <QRadioButton>
#include <QWidget>

#include <vector>

namespace peldo {
namespace {

bool canTakeFocus(const QWidget& window, const QWidget& widget)
{
    return (widget.focusPolicy() & Qt::TabFocus) && !widget.focusProxy() && widget.isEnabled() &&
           widget.isVisibleTo(&window);
}

// The radio buttons that exclude one another with `radio`, itself included.
std::vector<const QRadioButton*> groupOf(const QRadioButton& radio)
{
    std::vector<const QRadioButton*> group;
    if (!radio.autoExclusive() || !radio.parentWidget())
        return {&radio};
    for (const QRadioButton* sibling : radio.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (sibling->autoExclusive())
            group.push_back(sibling);
    return group;
}

} // namespace

bool isTabStop(const QWidget& window, const QWidget& widget)
{
    if (!canTakeFocus(window, widget))
        return false;
    const auto* radio = qobject_cast<const QRadioButton*>(&widget);
    if (!radio || radio->isChecked())
        return true;
    // An unchecked radio button is a stop only when no button of its group that the keyboard reaches is checked.
    for (const QRadioButton* other : groupOf(*radio))
        if (other->isChecked() && canTakeFocus(window, *other))
            return false;
    return true;
}

QWidget* nextTabStop(QWidget& window, QWidget* from, bool forward)
{
    std::vector<QWidget*> chain;
    for (QWidget* w = window.nextInFocusChain(); w && w != &window; w = w->nextInFocusChain())
        if (window.isAncestorOf(w))
            chain.push_back(w);
    if (chain.empty())
        return nullptr;
    const std::size_t n = chain.size();
    // From outside the chain, Tab begins at its first stop and Shift+Tab at its last.
    std::size_t start = forward ? n - 1 : 0;
    for (std::size_t i = 0; i < chain.size(); ++i)
        if (chain[i] == from)
            start = i;
    const auto* fromRadio = qobject_cast<const QRadioButton*>(from);
    for (std::size_t step = 1; step <= n; ++step) {
        QWidget* candidate = chain[forward ? (start + step) % n : (start + n - step) % n];
        if (!isTabStop(window, *candidate))
            continue;
        // From inside a radio group, the group's own stop is where the focus already is.
        const auto* radio = qobject_cast<const QRadioButton*>(candidate);
        if (fromRadio && radio && candidate != from && radio->parentWidget() == fromRadio->parentWidget() &&
            radio->autoExclusive() && fromRadio->autoExclusive())
            continue;
        return candidate;
    }
    return nullptr;
}

} // namespace peldo
