// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/fake_controls.h"

#include "words/added_words.h"
#include "words/sorted_list.h"

#include <utility>

namespace peldo::testing {
namespace {

// Mutually exclusive radio buttons: checking one member unchecks the rest of its group. The
// six-button group holds the word-length choices that chooseLength checks.
const std::vector<std::vector<Ctl>>& radioGroups()
{
    static const std::vector<std::vector<Ctl>> groups = {
        {Ctl::RadioButton1, Ctl::RadioButton2, Ctl::RadioButton3},
        {Ctl::RadioButton8, Ctl::RadioButton9, Ctl::RadioButton10, Ctl::RadioButton11, Ctl::RadioButton12,
         Ctl::RadioButton13},
        {Ctl::RadioButton4, Ctl::RadioButton5},
        {Ctl::RadioButton6, Ctl::RadioButton7},
    };
    return groups;
}

// A spin box that value() parses. The minimum is what value() reports when the box's text is not a
// number.
struct SpinRange {
    Ctl spin;
    int minimum;
    int maximum;
};

constexpr SpinRange kSpinRanges[] = {
    {Ctl::SpinEdit2, 100, 2000}, {Ctl::SpinEdit1, 2, 30}, {Ctl::SpinEdit4, 1, 30}, {Ctl::SpinEdit3, 4, 60}};

} // namespace

// Mirrors the window's starting layout. It sets the default labels and player names, and checks
// one button in each radio group plus CheckBox4. TpsGlobal and tps start at their maximum, the
// timers start stopped with their intervals set, and the added words are laid out in ListBox2.
FakeControls::FakeControls()
{
    m_text[Ctl::button1] = QStringLiteral("Commencer");
    m_text[Ctl::RxLabel2] = QStringLiteral("Cliquez sur commencer");
    m_text[Ctl::RxLabel1] = QStringLiteral("Cliquez sur commencer");
    m_text[Ctl::LabelGrille] = QStringLiteral("Grille :");
    m_text[Ctl::S1] = QStringLiteral("0");
    m_text[Ctl::S2] = QStringLiteral("0");
    m_text[Ctl::Edit1] = QStringLiteral("JOUEUR 1");
    m_text[Ctl::Edit2] = QStringLiteral("JOUEUR 2");
    for (Ctl c : {Ctl::RadioButton1, Ctl::RadioButton9, Ctl::RadioButton4, Ctl::RadioButton7, Ctl::CheckBox4})
        m_checked[c] = true;
    m_spinText[Ctl::SpinEdit2] = QStringLiteral("100");
    m_spinText[Ctl::SpinEdit1] = QStringLiteral("10");
    m_spinText[Ctl::SpinEdit4] = QStringLiteral("5");
    m_spinText[Ctl::SpinEdit3] = QStringLiteral("10");
    m_visible[Ctl::Ecran] = true;
    m_visible[Ctl::qvlPanel1] = true;
    m_maximum[Ctl::TpsGlobal] = 100;
    m_position[Ctl::TpsGlobal] = 100;
    m_maximum[Ctl::tps] = 10;
    m_position[Ctl::tps] = 10;
    m_interval[Ctl::Timer1] = 250;
    m_interval[Ctl::horloge] = 1000;
    m_interval[Ctl::Timer2] = 1000;
    // Only the timers are stored as disabled; every other control reads as enabled by default.
    for (Ctl timer : {Ctl::Timer1, Ctl::horloge, Ctl::Timer2})
        m_enabled[timer] = false;
    m_items[Ctl::ListBox2] = layoutAddedWords();
}

// Unchecking touches only this button. Checking first clears every group that contains it; a
// button outside all groups is set on its own.
void FakeControls::setChecked(Ctl c, bool checked)
{
    if (checked)
        for (const auto& group : radioGroups())
            if (std::find(group.begin(), group.end(), c) != group.end())
                for (Ctl other : group)
                    m_checked[other] = false;
    m_checked[c] = checked;
}

int FakeControls::value(Ctl c) const
{
    for (const SpinRange& range : kSpinRanges)
        if (range.spin == c) {
            bool ok = false;
            // Surrounding spaces are ignored. Text that does not parse falls back to the range
            // minimum, so SpinEdit1 holding "abc" reads as 2.
            const int v = m_spinText.value(c).trimmed().toInt(&ok);
            return ok ? v : range.minimum;
        }
    // Controls outside kSpinRanges always read 0.
    return 0;
}

void FakeControls::addItem(Ctl c, const QString& item)
{
    QStringList& list = m_items[c];
    // The two word lists stay sorted because each new item is inserted at sortedInsertIndex; other
    // lists keep the order items were added.
    if (c == Ctl::ListBox2 || c == Ctl::ListBox3)
        list.insert(sortedInsertIndex(list, item), item);
    else
        list.append(item);
}

void FakeControls::removeItem(Ctl c, int index)
{
    QStringList& list = m_items[c];
    // An out-of-range index removes nothing, but the selection is cleared either way.
    if (index >= 0 && index < list.size())
        list.removeAt(index);
    m_selected[c] = -1;
}

void FakeControls::chooseLength(int length)
{
    // Indexed by length - 5, so length must be 5 to 10; for example, 7 checks RadioButton10.
    static constexpr Ctl kLengths[] = {Ctl::RadioButton8,  Ctl::RadioButton9,  Ctl::RadioButton10,
                                       Ctl::RadioButton11, Ctl::RadioButton12, Ctl::RadioButton13};
    setChecked(kLengths[length - 5], true);
}

} // namespace peldo::testing
