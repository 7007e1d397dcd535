// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/form_builder.h"

#include "layout/layout_tables.h"
#include "session/option_settings.h"
#include "widgets/animated_picture.h"
#include "shell/game_fonts.h"
#include "shell/spin_options.h"
#include "widgets/gradient_button.h"
#include "widgets/letter_keyboard.h"
#include "widgets/picture_box.h"
#include "widgets/shadow_label.h"
#include "widgets/sorted_list_box.h"
#include "widgets/spin_field.h"
#include "widgets/textured_panel.h"
#include "widgets/time_bar.h"
#include "widgets/tries_chart.h"
#include "widgets/upper_edit.h"
#include "words/code_page.h"
#include "words/result_order.h"
#include "words/sorted_list.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace peldo {
namespace {

using layout::Kind;
using layout::Row;

// Desktop tab stops: every half inch at 96 dots per inch.
constexpr int kTabStopPixels = 48;

// Finds a row by name in one of the layout's tables. When the name is missing, the program stops,
// so each control that needs extra settings must have its row in the matching table.
template <typename R>
const R& rowNamed(const std::vector<R>& rows, const char* name)
{
    for (const R& row : rows)
        if (qstrcmp(row.name, name) == 0)
            return row;
    qFatal("layout: no settings for %s", name);
}

// Layout colours are stored blue-green-red, with red in the low byte. For example 0x0080FF gives
// red 255, green 128, blue 0. The kTooltipBase marker takes the application palette's tooltip
// background instead.
QColor colorOf(int bgr)
{
    if (bgr == layout::kTooltipBase)
        return QApplication::palette().color(QPalette::ToolTipBase);
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void setColor(QWidget& widget, QPalette::ColorRole role, int bgr)
{
    QPalette palette = widget.palette();
    // Disabled controls keep the style's greyed colours.
    palette.setColor(QPalette::Active, role, colorOf(bgr));
    palette.setColor(QPalette::Inactive, role, colorOf(bgr));
    widget.setPalette(palette);
}

// Controls holding text take the Text and Base palette roles, and the other kinds take WindowText
// and Window; applyColors chooses by this.
bool holdsText(Kind kind)
{
    return kind == Kind::Edit || kind == Kind::Spin || kind == Kind::List || kind == Kind::SortedList ||
           kind == Kind::RichText;
}

// Fixed size, word wrap and centring come from the row's flags; a centred caption is also
// top-aligned. Each shadow row with this label's name sets its shadow, the last match winning.
// kSystem there means the palette's Light colour.
QWidget* createShadowLabel(const Row& row, QWidget* parent)
{
    auto* label = new ShadowLabel(QString::fromUtf8(row.caption), parent);
    label->setFixedCaptionSize(row.flags & layout::kFixedSize);
    label->setWordWrap(row.flags & layout::kWordWrap);
    label->setAlignment(row.flags & layout::kCentred ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    for (const layout::ShadowRow& shadow : layout::shadows())
        if (qstrcmp(shadow.name, row.name) == 0) {
            const bool highlight = shadow.color == layout::kSystem;
            label->setShadow(highlight ? label->palette().color(QPalette::Light) : colorOf(shadow.color), shadow.size);
        }
    // kSystem leaves the text colour to the palette.
    if (row.color != layout::kSystem)
        label->setTextColor(colorOf(row.color));
    return label;
}

QWidget* createFrame(bool textured, QWidget* parent)
{
    // Textured panels are MessagePanel widgets. Both kinds get a raised one-pixel frame and fill
    // their background, so they paint over what lies behind them.
    QFrame* frame = textured ? new MessagePanel(parent) : new QFrame(parent);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(1);
    frame->setAutoFillBackground(true);
    return frame;
}

QPlainTextEdit* createHelpView(QWidget* parent)
{
    // Tab moves the focus instead of typing a tab, so the keyboard round passes through the view.
    // Lines never wrap and only the vertical scroll bar shows.
    auto* view = new QPlainTextEdit(parent);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view->setTabChangesFocus(true);
    view->setTabStopDistance(kTabStopPixels);
    return view;
}

// A spin field holds an option: its limits and its starting value are the option's, its step the layout's.
QWidget* createSpinField(const char* name, QWidget* parent)
{
    // Finds the spin option whose field carries this control name. The field's limits come from
    // the option's range, and its starting value is that option's default in a fresh GameOptions,
    // read through the member pointer.
    for (const SpinOption& spin : kSpinOptions)
        if (qstrcmp(controlName(spin.field), name) == 0) {
            const std::optional<NumberRange> range = numberRange(spin.option);
            if (!range)
                qFatal("layout: the option of %s has no range", name);
            return new SpinField(range->minimum, range->maximum, rowNamed(layout::spinFields(), name).step,
                                 GameOptions{}.*spin.option, parent);
        }
    qFatal("layout: no option for the spin field %s", name);
}

// The added words keep the game's French order; the results show the newest first.
constexpr EntryOrder kGameOrder{sortedInsertIndex, sortListEntries};
// Only the control named resultsList uses this newest-first order; every other sorted list keeps
// the game's order.
constexpr EntryOrder kResultsOrder{resultInsertIndex, sortResultLines};

// Builds the widget for a row's kind; the switch handles each Kind. Flags and captions apply only
// where the widget takes them.
QWidget* create(const Row& row, QWidget* parent)
{
    const QString caption = QString::fromUtf8(row.caption);
    const bool checked = row.flags & layout::kChecked;
    switch (row.kind) {
    case Kind::Picture: return new PictureBox(parent);
    case Kind::Label: return new QLabel(caption, parent);
    case Kind::ShadowLabel: return createShadowLabel(row, parent);
    case Kind::Animation: return new AnimatedPicture(parent);
    case Kind::Panel: return createFrame(false, parent);
    case Kind::TexturedPanel: return createFrame(true, parent);
    case Kind::Button: return new GradientButton(caption, parent);
    case Kind::GroupBox: return new QGroupBox(caption, parent);
    case Kind::List: return new ListBox(nullptr, layout::kListItemHeight, parent);
    // The list's name chooses its order.
    case Kind::SortedList:
        return new ListBox(qstrcmp(row.name, "resultsList") == 0 ? &kResultsOrder : &kGameOrder,
                           layout::kListItemHeight, parent);
    case Kind::Chart: return new TriesChart(parent);
    case Kind::RichText: {
        auto* view = createHelpView(parent);
        view->setReadOnly(row.flags & layout::kReadOnly);
        return view;
    }
    case Kind::Bar: {
        const layout::BarRow& bar = rowNamed(layout::bars(), row.name);
        return new TimeBar(bar.minimum, bar.maximum, bar.position, bar.border, parent);
    }
    case Kind::Spin: return createSpinField(row.name, parent);
    case Kind::Edit: {
        // The names go into the results file: a character its code page cannot hold is refused when typed.
        auto* edit = new UpperEdit(rowNamed(layout::edits(), row.name).maxTyped, parent, codePageHolds);
        edit->setUpperText(caption);
        edit->setReadOnly(row.flags & layout::kReadOnly);
        return edit;
    }
    case Kind::Radio: {
        auto* radio = new QRadioButton(caption, parent);
        radio->setChecked(checked);
        return radio;
    }
    case Kind::LetterKeys: return new LetterKeyboard(parent);
    case Kind::Check: {
        auto* box = new QCheckBox(caption, parent);
        box->setChecked(checked);
        return box;
    }
    }
    return nullptr;
}

// Shadow labels are skipped because createShadowLabel already set their colours. kSystem leaves a
// role to the style.
void applyColors(const Row& row, QWidget& widget)
{
    if (row.kind == Kind::ShadowLabel)
        return;
    if (row.color != layout::kSystem)
        setColor(widget, holdsText(row.kind) ? QPalette::Text : QPalette::WindowText, row.color);
    if (row.background != layout::kSystem)
        setColor(widget, holdsText(row.kind) ? QPalette::Base : QPalette::Window, row.background);
}

// The layout's boxes were drawn for the desktop's own fonts; the faces that stand in for them can need a little
// more room. A box too small for its caption grows to the font's measure, down and right from the corner the
// layout gives it.
void fitToCaption(QWidget& widget)
{
    QSize needed;
    if (auto* shadowed = dynamic_cast<ShadowLabel*>(&widget)) {
        needed = shadowed->sizeHint();
        // A wrapping shadow label keeps the layout's width and only grows in height, because a
        // zero width never widens the box in expandedTo.
        if (shadowed->wordWrap())
            needed.setWidth(0);
    } else if (qobject_cast<QLabel*>(&widget)) {
        needed = widget.sizeHint();
    } else if (qobject_cast<QRadioButton*>(&widget) || qobject_cast<QCheckBox*>(&widget)) {
        // The style's spacing around a button's caption need not show: its mark and its text must.
        const bool radio = qobject_cast<QRadioButton*>(&widget);
        const int mark = widget.style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorHeight
                                                           : QStyle::PM_IndicatorHeight,
                                                     nullptr, &widget);
        // The height is whichever is larger: the style's check mark or one line of the font.
        needed = QSize(widget.sizeHint().width(), std::max(mark, widget.fontMetrics().height()));
    } else {
        return;
    }
    // expandedTo never shrinks the box. A 100 by 13 box needing 92 by 16 becomes 100 by 16, and
    // since the position is kept, it grows down and right.
    widget.resize(widget.size().expandedTo(needed));
}

// Builds the Tab chain from tabOrder. An entry that takes Tab focus is added as itself. Any other
// entry, such as a group box, adds each of its descendants that takes Tab focus, in the order of
// controls().
void applyTabOrder(const QHash<QString, QWidget*>& byName)
{
    std::vector<QWidget*> round;
    for (const char* name : layout::tabOrder()) {
        QWidget* entry = byName.value(QString::fromLatin1(name));
        if (entry->focusPolicy() & Qt::TabFocus) {
            round.push_back(entry);
            continue;
        }
        for (const Row& row : layout::controls()) {
            QWidget* control = byName.value(QString::fromLatin1(row.name));
            if (entry->isAncestorOf(control) && (control->focusPolicy() & Qt::TabFocus))
                round.push_back(control);
        }
    }
    // Each control is chained to the one before it; with one control or none, no order is set.
    for (std::size_t i = 1; i < round.size(); ++i)
        QWidget::setTabOrder(round[i - 1], round[i]);
}

} // namespace

// Rows are created in table order. A parent is found by name among the controls made so far, so
// each row must come after its parent's row.
void buildLayout(QWidget& window)
{
    QHash<QString, QWidget*> byName;
    for (const Row& row : layout::controls()) {
        QWidget* parent = row.parent ? byName.value(QString::fromLatin1(row.parent)) : &window;
        QWidget* widget = create(row, parent);
        widget->setObjectName(QString::fromLatin1(row.name));
        // The font and the layout's geometry are set before fitToCaption, so the caption is
        // measured in the game's own face.
        widget->setFont(gameFont(row.font));
        widget->setGeometry(row.left, row.top, row.width, row.height);
        fitToCaption(*widget);
        applyColors(row, *widget);
        if (row.hint)
            widget->setToolTip(QString::fromUtf8(row.hint));
        if (row.flags & layout::kHidden)
            widget->hide();
        byName.insert(widget->objectName(), widget);
    }
    // Every name in the accessible-names table must be a control created above.
    for (const layout::NameRow& row : layout::accessibleNames())
        byName.value(QString::fromLatin1(row.name))->setAccessibleName(QString::fromUtf8(row.accessibleName));
    applyTabOrder(byName);
    // The timers are controls too, found by their names like the widgets.
    for (const layout::TimerRow& row : layout::timers()) {
        // Each timer is a child of the window, so FormControls::map finds it with findChild like
        // any widget.
        auto* timer = new QTimer(&window);
        timer->setObjectName(QString::fromLatin1(row.name));
        timer->setInterval(row.interval);
    }
}

} // namespace peldo
