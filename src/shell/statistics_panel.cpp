// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/statistics_panel.h"

#include "shell/mainwindow.h"
#include "widgets/shadow_label.h"
#include "widgets/tries_chart.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>

namespace peldo {
namespace {

// How long "Résultat copié" stays.
constexpr int kConfirmationMs = 3000;

} // namespace

StatisticsPanel::StatisticsPanel(MainWindow& form, QObject* parent) : QObject(parent), m_form(form)
{
    m_confirmation.setSingleShot(true);
    m_confirmation.setInterval(kConfirmationMs);
    connect(&m_confirmation, &QTimer::timeout, this, [this] { part("statsCopied")->hide(); });
}

QWidget* StatisticsPanel::part(const char* name) const
{
    return m_form.control(QString::fromLatin1(name));
}

void StatisticsPanel::setCaption(const char* name, const QString& text)
{
    static_cast<ShadowLabel*>(part(name))->setText(text);
}

void StatisticsPanel::show(const StatisticsView& view)
{
    m_view = view;
    const StatisticsSummary& s = view.summary;
    setCaption("statsTitle", view.title);
    setCaption("statsWord", view.word);
    setCaption("statsCategory", view.category);
    setCaption("statsPlayed", QString::number(s.played));
    setCaption("statsPercent", QString::number(s.percentFound));
    setCaption("statsStreak", QString::number(s.currentStreak));
    setCaption("statsBest", QString::number(s.bestStreak));
    setCaption("statsLost", view.lostStreak);
    static_cast<TriesChart*>(part("statsChart"))->setCounts({s.tries.begin(), s.tries.end()}, s.highlighted);
    m_confirmation.stop();
    part("statsCopied")->hide();
    QWidget* copy = part("statsCopy");
    copy->setEnabled(!view.share.isEmpty());

    const QString reading = statisticsReading(view);
    QWidget* panel = part("statsPanel");
    panel->setAccessibleDescription(reading);
    part("statsChart")->setAccessibleDescription(reading.section(QStringLiteral(". "), -1));
    for (const char* button : {"statsCopy", "statsOk"})
        part(button)->setAccessibleDescription(reading);
    const bool wasShown = !panel->isHidden();
    panel->show();
    // The focus goes to what a player does next; a screen reader then reads the panel with it.
    if (!wasShown || !panel->isAncestorOf(QApplication::focusWidget()))
        (copy->isEnabled() ? copy : part("statsOk"))->setFocus();
}

void StatisticsPanel::hide()
{
    m_confirmation.stop();
    QWidget* panel = part("statsPanel");
    const bool hadFocus = panel->isAncestorOf(QApplication::focusWidget());
    panel->hide();
    // The keyboard goes on from the button that starts a game, not from wherever Qt would send it.
    if (hadFocus)
        part("startButton")->setFocus();
}

bool StatisticsPanel::isShown() const
{
    return !part("statsPanel")->isHidden();
}

bool StatisticsPanel::copyResult()
{
    if (!isShown() || m_view.share.isEmpty())
        return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->setText(m_view.share, QClipboard::Clipboard);
    if (clipboard->supportsSelection())
        clipboard->setText(m_view.share, QClipboard::Selection);
    part("statsCopied")->show();
    m_confirmation.start();
    return true;
}

} // namespace peldo
