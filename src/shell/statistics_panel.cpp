// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/statistics_panel.h"

#include "shell/form_controls.h"
#include "widgets/tries_chart.h"

#include <QClipboard>
#include <QGuiApplication>

namespace peldo {
namespace {

// How long "Résultat copié" stays.
constexpr int kConfirmationMs = 3000;

} // namespace

// The panel's first stop for the keyboard: "copy" while it can be used, else "Ok".
QWidget* statisticsEntry(FormControls& controls)
{
    QWidget* copy = controls.widget(ctl::statsCopy);
    return copy->isEnabled() ? copy : controls.widget(ctl::statsOk);
}

StatisticsPanel::StatisticsPanel(FormControls& controls, QObject* parent) : QObject(parent), m_controls(controls)
{
    // One shot, so "Résultat copié" hides once, 3 seconds after the last copy.
    m_confirmation.setSingleShot(true);
    m_confirmation.setInterval(kConfirmationMs);
    connect(&m_confirmation, &QTimer::timeout, this, [this] { m_controls.widget(ctl::statsCopied)->hide(); });
}

void StatisticsPanel::show(const StatisticsView& view)
{
    // The view is kept so that copyResult() can copy its share text later.
    m_view = view;
    const StatisticsSummary& s = view.summary;
    FormControls& c = m_controls;
    c.setText(ctl::statsTitle, view.title);
    c.setText(ctl::statsWord, view.word);
    c.setText(ctl::statsCategory, view.category);
    c.setText(ctl::statsPlayed, QString::number(s.played));
    c.setText(ctl::statsPercent, QString::number(s.percentFound));
    c.setText(ctl::statsStreak, QString::number(s.currentStreak));
    c.setText(ctl::statsBest, QString::number(s.bestStreak));
    c.setText(ctl::statsLost, view.lostStreak);
    TriesChart& chart = c.chart(ctl::statsChart);
    // The chart gets its own copy of the tries counts, with the highlighted entry.
    chart.setCounts({s.tries.begin(), s.tries.end()}, s.highlighted);
    // A confirmation left over from an earlier copy is cleared when other statistics come in.
    m_confirmation.stop();
    c.widget(ctl::statsCopied)->hide();
    QWidget* copy = c.widget(ctl::statsCopy);
    QWidget* ok = c.widget(ctl::statsOk);
    // Copying is possible only when there is a text to share.
    copy->setEnabled(!view.share.isEmpty());

    // The same reading describes the panel and both buttons; the chart gets only the part after
    // its last ". ".
    const QString reading = statisticsReading(view);
    QWidget* panel = c.widget(ctl::statsPanel);
    panel->setAccessibleDescription(reading);
    chart.setAccessibleDescription(reading.section(QStringLiteral(". "), -1));
    for (QWidget* button : {copy, ok})
        button->setAccessibleDescription(reading);
    panel->show();
    // Shown again with other statistics: the focus stays on "<" or ">", unless the button it was on is greyed
    // now (Qt then sends it out of the panel).
    if (!panel->isAncestorOf(panel->window()->focusWidget()))
        statisticsEntry(c)->setFocus(Qt::OtherFocusReason);
}

void StatisticsPanel::hide()
{
    m_confirmation.stop();
    m_controls.widget(ctl::statsPanel)->hide();
}

bool StatisticsPanel::isShown() const
{
    // isHidden() reads the panel's own shown state, even while its window is not visible.
    return !m_controls.widget(ctl::statsPanel)->isHidden();
}

bool StatisticsPanel::copyResult()
{
    // Gives false, copying nothing, while the panel is hidden or has no text to share.
    if (!isShown() || m_view.share.isEmpty())
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(m_view.share, QClipboard::Clipboard);
    // Where the system has a primary selection, the text goes there too, so it can also be pasted
    // from that selection.
    if (clipboard->supportsSelection())
        clipboard->setText(m_view.share, QClipboard::Selection);
    m_controls.widget(ctl::statsCopied)->show();
    // start() restarts a running timer, so a second copy keeps the confirmation for a full 3
    // seconds.
    m_confirmation.start();
    return true;
}

} // namespace peldo
