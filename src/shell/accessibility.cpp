// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/accessibility.h"

#include "shell/full_screen_view.h"
#include "shell/news_point.h"
#include "shell/panel_table.h"
#include "widgets/picture_box.h"
#include "widgets/shadow_label.h"
#include "widgets/time_bar.h"

#include <QAccessibleWidget>
#include <QFrame>
#include <QVariant>

namespace peldo {
namespace {

// The board: a picture whose description is the grid as a player reads it.
class BoardAccessible : public QAccessibleWidget {
public:
    explicit BoardAccessible(PictureBox* board) : QAccessibleWidget(board, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return static_cast<const PictureBox*>(widget())->description();
        return QAccessibleWidget::text(t);
    }
};

// A shadowed label reads as a label of its caption. A label the game never shows (the secret word, the
// hidden counters) keeps its caption to itself.
class CaptionAccessible : public QAccessibleWidget {
public:
    explicit CaptionAccessible(ShadowLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        if (widget()->isHidden())
            return {};
        // The message's second line (" par NAME") joins its first.
        return static_cast<const ShadowLabel*>(widget())->text().simplified();
    }
};

// A piece of news: its text alone, with no role for the screen reader to add.
class NewsAccessible : public QAccessibleWidget {
public:
    explicit NewsAccessible(NewsSpot* spot) : QAccessibleWidget(spot, QAccessible::Client) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const NewsSpot*>(widget())->text();
        return {};
    }
};

// The pop-up panels read as dialogs, and the message panel as an alert, named by the news that led to it
// when there is some.
class PanelAccessible : public QAccessibleWidget {
public:
    PanelAccessible(QWidget* panel, QAccessible::Role role) : QAccessibleWidget(panel, role) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name) {
            const QString lead = widget()->property(kSpokenLead).toString();
            if (!lead.isEmpty())
                return lead;
        }
        return QAccessibleWidget::text(t);
    }
};

// A time bar reads as its name: the screen reader leaves its changes alone, instead of saying a percentage
// every few seconds over the game's news (the time left has a key of its own).
class TimeBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TimeBarAccessible(TimeBar* bar) : QAccessibleWidget(bar, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::ValueInterface ? static_cast<QAccessibleValueInterface*>(this)
                                                : QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    const TimeBar* bar() const { return static_cast<const TimeBar*>(widget()); }
};

// The panel `frame` is, as the factory meets it: Qt hands it over alone, so it is known by its layout name.
const PanelRow* panelRowOf(const QFrame& frame)
{
    for (const PanelRow& row : kPanels)
        if (frame.objectName() == QLatin1String(controlName(row.panel)))
            return &row;
    return nullptr;
}

QAccessibleInterface* gameAccessible(const QString& className, QObject* object)
{
    Q_UNUSED(className);
    if (auto* spot = dynamic_cast<NewsSpot*>(object))
        return new NewsAccessible(spot);
    if (auto* bar = dynamic_cast<TimeBar*>(object))
        return new TimeBarAccessible(bar);
    if (auto* frame = qobject_cast<QFrame*>(object))
        if (const PanelRow* panel = panelRowOf(*frame); panel && panel->role != PanelRole::Own)
            return new PanelAccessible(frame, panel->role == PanelRole::Alert ? QAccessible::AlertMessage
                                                                               : QAccessible::Dialog);
    if (auto* board = dynamic_cast<PictureBox*>(object))
        return new BoardAccessible(board);
    if (auto* label = dynamic_cast<ShadowLabel*>(object))
        return new CaptionAccessible(label);
    // The full-screen view around the game, and the game's window itself (its name comes from the widget).
    if (auto* view = dynamic_cast<FullScreenView*>(object))
        return new QAccessibleWidget(view, QAccessible::Window);
    if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->objectName() == QLatin1String("mainWindow"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

void installGameAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(gameAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace peldo
