// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/fake_controls.h"

#include "layout/layout_tables.h"
#include "session/option_settings.h"
#include "shell/spin_options.h"
#include "words/added_words.h"
#include "words/result_order.h"
#include "words/sorted_list.h"

#include <cstring>
#include <optional>
#include <utility>

namespace peldo::testing {
namespace {

// The control of a layout name, if the game's routines reach it.
std::optional<Ctl> ctlNamed(const char* name)
{
    // Searches the names linearly and turns the index straight into a Ctl, so kControlNames must
    // list the names in the Ctl order. An unknown name gives nullopt.
    for (int i = 0; i < kCtlCount; ++i)
        if (std::strcmp(kControlNames[i], name) == 0)
            return Ctl(i);
    return std::nullopt;
}

} // namespace

FakeControls::FakeControls()
{
    // Every control starts as the window's layout has it.
    for (const layout::Row& row : layout::controls()) {
        const std::optional<Ctl> c = ctlNamed(row.name);
        // Layout rows that no Ctl reaches are skipped.
        if (!c)
            continue;
        // Spin fields, pictures, panels and bars take no caption, so their text stays empty. Spin
        // fields keep theirs in m_spinText.
        if (row.kind != layout::Kind::Spin && row.kind != layout::Kind::Picture && row.kind != layout::Kind::Panel &&
            row.kind != layout::Kind::TexturedPanel && row.kind != layout::Kind::Bar)
            m_text[*c] = QString::fromUtf8(row.caption);
        // Edit rows are remembered so that setTextOf upper-cases what is later set on them.
        if (row.kind == layout::Kind::Edit)
            m_upperCase.insert(*c);
        m_checked[*c] = (row.flags & layout::kChecked) != 0;
        m_visible[*c] = (row.flags & layout::kHidden) == 0;
    }
    // The spin fields start at their option's default; a text that is not a number reads as their minimum.
    const GameOptions defaults;
    for (const SpinOption& spin : kSpinOptions) {
        // The pointer to member reads each option's default from a default-built GameOptions.
        // numberRange is dereferenced unchecked, so every spin option needs a range.
        m_spinText[spin.field] = QString::number(defaults.*spin.option);
        m_spinMinimum[spin.field] = numberRange(spin.option)->minimum;
    }
    for (const layout::BarRow& bar : layout::bars()) {
        // ctlNamed is dereferenced unchecked here and for timers, so every bar and timer name must
        // be a known control.
        m_maximum[*ctlNamed(bar.name)] = bar.maximum;
        m_position[*ctlNamed(bar.name)] = bar.position;
    }
    for (const layout::TimerRow& timer : layout::timers()) {
        m_interval[*ctlNamed(timer.name)] = timer.interval;
        // Timers start disabled. Every other control reads as enabled until set otherwise.
        m_enabled[*ctlNamed(timer.name)] = false;
    }
    m_items[Ctl::addedWordsList] = layoutAddedWords();
}

void FakeControls::setCheckedOf(Ctl c, bool checked)
{
    // Checking a radio button unchecks the others of its group box.
    const layout::Row* row = layout::findRow(controlName(c));
    // A radio's group is the set of radio rows with the same parent name. Unchecking a radio
    // leaves its group untouched, and a control with no layout row just stores the value.
    if (checked && row && row->kind == layout::Kind::Radio)
        for (const layout::Row& other : layout::controls())
            if (other.kind == layout::Kind::Radio && std::strcmp(other.parent, row->parent) == 0)
                if (const std::optional<Ctl> otherCtl = ctlNamed(other.name))
                    m_checked[*otherCtl] = false;
    m_checked[c] = checked;
}

int FakeControls::valueOf(Ctl c) const
{
    // Only spin fields have a minimum, so any other control reads 0.
    if (!m_spinMinimum.contains(c))
        return 0;
    bool ok = false;
    // The text is trimmed first, so " 750 " reads 750, while "-" or "12.5" falls back to the
    // minimum.
    const int v = m_spinText.value(c).trimmed().toInt(&ok);
    return ok ? v : m_spinMinimum.value(c);
}

void FakeControls::addItemTo(Ctl c, const QString& item)
{
    QStringList& list = m_items[c];
    // The results list and the added-words list keep their own orders. Any other list appends.
    if (c == Ctl::resultsList)
        list.insert(resultInsertIndex(list, item), item);
    else if (c == Ctl::addedWordsList)
        list.insert(sortedInsertIndex(list, item), item);
    else
        list.append(item);
}

void FakeControls::setItemsOf(Ctl c, const QStringList& items)
{
    QStringList list = items;
    if (c == Ctl::resultsList)
        sortResultLines(list);
    else if (c == Ctl::addedWordsList)
        sortListEntries(list);
    m_items[c] = list;
}

// An out-of-range index removes nothing, but the selection is cleared to -1 either way.
void FakeControls::removeItemFrom(Ctl c, int index)
{
    QStringList& list = m_items[c];
    if (index >= 0 && index < list.size())
        list.removeAt(index);
    m_selected[c] = -1;
}

void FakeControls::chooseLength(int length)
{
    static constexpr ToggleCtl kLengths[] = {ctl::length5,  ctl::length6,  ctl::length7,
                                             ctl::length8, ctl::length9, ctl::length10};
    // Lengths 5 to 10 map to array slots 0 to 5; for example, 8 checks length8. Any other length
    // indexes outside the array.
    setChecked(kLengths[length - 5], true);
}

} // namespace peldo::testing
