// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/statistics_view.h"

#include <QObject>
#include <QTimer>

class QWidget;

namespace peldo {

class FormControls;

// The control the statistics panel opens on: "Copier le résultat" when there is a result to copy, else "Ok"; a
// screen reader reads the panel with it.
QWidget* statisticsEntry(FormControls& controls);

// The statistics panel of the window (its controls come from the layout): shows a view, copies its result to
// the clipboard, and reads as text to a screen reader.
class StatisticsPanel : public QObject {
public:
    explicit StatisticsPanel(FormControls& controls, QObject* parent = nullptr);

    // The window keeps the keyboard inside the panel while it shows (it opens on statisticsEntry), and gives
    // the focus back when it closes.
    void show(const StatisticsView& view);
    void hide();
    bool isShown() const;
    // The result to share on the clipboard (and the X11 selection), with a short confirmation; false when the
    // panel is hidden or has no result.
    bool copyResult();
    const StatisticsView& view() const { return m_view; }

private:
    FormControls& m_controls;
    StatisticsView m_view;
    QTimer m_confirmation;
};

} // namespace peldo
