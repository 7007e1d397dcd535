// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/accessibility.h"

#include "shell/full_screen_view.h"
#include "widgets/picture_box.h"
#include "widgets/shadow_label.h"

#include <QAccessibleWidget>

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
        return static_cast<const ShadowLabel*>(widget())->text().trimmed();
    }
};

QAccessibleInterface* gameAccessible(const QString& className, QObject* object)
{
    Q_UNUSED(className);
    if (auto* board = dynamic_cast<PictureBox*>(object))
        return new BoardAccessible(board);
    if (auto* label = dynamic_cast<ShadowLabel*>(object))
        return new CaptionAccessible(label);
    // The full-screen view around the game, and the game's window itself (its name comes from the widget).
    if (auto* view = dynamic_cast<FullScreenView*>(object))
        return new QAccessibleWidget(view, QAccessible::Window);
    if (auto* widget = qobject_cast<QWidget*>(object); widget && widget->objectName() == QLatin1String("Form1"))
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
