// SPDX-License-Identifier: GPL-3.0-or-later
// The options remembered beside the names and the sound switch: every row of the table round trips, and a
// hand-edited value outside its range never reaches the controls.
#include "doubles/fake_controls.h"
#include "doubles/fake_settings_store.h"
#include "doubles/session_rig.h"
#include "layout/layout_tables.h"
#include "session/option_settings.h"
#include "session/settings.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace peldo::testing {
namespace {

// What a control shows, as a text that compares easily.
QString shown(const Controls& controls, const OptionSetting& row)
{
    switch (row.kind) {
    case OptionKind::Switch:
        return controls.isChecked(row.toggles.front()) ? QStringLiteral("on") : QStringLiteral("off");
    case OptionKind::Number: return QString::number(controls.value(*row.field));
    case OptionKind::Choice:
        for (ToggleCtl button : row.toggles)
            if (controls.isChecked(button))
                return QLatin1String(controlName(button));
    }
    return {};
}

TEST(OptionSettings, EveryOptionComesBackAfterAClose)
{
    // Each option away from the layout's default: the last button of each group, each box flipped, each field
    // at its maximum.
    FakeControls before;
    for (const OptionSetting& row : optionSettings()) {
        switch (row.kind) {
        case OptionKind::Switch: before.setChecked(row.toggles.front(), !before.isChecked(row.toggles.front())); break;
        case OptionKind::Number: before.setValue(*row.field, row.maximum); break;
        case OptionKind::Choice: {
            // The button after the default one.
            std::size_t checked = 0;
            while (!before.isChecked(row.toggles[checked]))
                ++checked;
            before.setChecked(row.toggles[(checked + 1) % row.toggles.size()], true);
            break;
        }
        }
    }
    FakeSettingsStore store;
    ASSERT_TRUE(writeSettings(before, store));
    FakeControls after;
    readSettings(after, store);
    for (const OptionSetting& row : optionSettings()) {
        EXPECT_EQ(shown(after, row), shown(before, row)) << row.name;
        EXPECT_NE(shown(after, row), shown(FakeControls(), row)) << row.name << " kept its default";
        EXPECT_EQ(store.values.value(QLatin1String(row.name)).typeId(), QMetaType::QString) << row.name;
    }
}

TEST(OptionSettings, TheFieldsRangesAreTheLayouts)
{
    for (const OptionSetting& row : optionSettings()) {
        if (row.kind != OptionKind::Number)
            continue;
        const auto& spins = layout::spinFields();
        const auto spin = std::find_if(spins.begin(), spins.end(), [&](const layout::SpinRow& s) {
            return std::strcmp(s.name, controlName(*row.field)) == 0;
        });
        ASSERT_NE(spin, spins.end()) << row.name;
        EXPECT_EQ(row.minimum, spin->minimum) << row.name;
        EXPECT_EQ(row.maximum, spin->maximum) << row.name;
    }
}

struct StoredCase {
    const char* name;
    const char* value; // the stored text
    const char* shows; // what the control shows afterwards, as `shown` tells it
};

void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name << '=' << c.value; }

class StoredOption : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredOption, AValueOutsideItsRangeLeavesTheDefault)
{
    const StoredCase& c = GetParam();
    const auto& rows = optionSettings();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [&](const OptionSetting& r) { return std::strcmp(r.name, c.name) == 0; });
    ASSERT_NE(row, rows.end());
    FakeSettingsStore store;
    store.values[QLatin1String(c.name)] = QString::fromUtf8(c.value);
    FakeControls controls;
    readSettings(controls, store);
    EXPECT_EQ(shown(controls, *row), QLatin1String(c.shows));
}

INSTANTIATE_TEST_SUITE_P(
    Values, StoredOption,
    ::testing::Values(StoredCase{"Joueurs", "2", "playersTakingTurns"}, StoredCase{"Joueurs", "0", "onePlayer"},
                      StoredCase{"Joueurs", "4", "onePlayer"}, StoredCase{"Longueur", "10", "length10"},
                      StoredCase{"Longueur", "4", "length6"}, StoredCase{"Longueur", "11", "length6"},
                      StoredCase{"Longueur", "-6", "length6"}, StoredCase{"Partie", "2", "timedGame"},
                      StoredCase{"Partie", "3", "pointsGame"}, StoredCase{"Points", "2000", "2000"},
                      StoredCase{"Points", "5000", "100"}, StoredCase{"Points", "99", "100"},
                      StoredCase{"Points", "1e3", "100"}, StoredCase{"Points", " 150 ", "150"},
                      StoredCase{"Mots", "1", "10"}, StoredCase{"Mots", "31", "10"}, StoredCase{"Minutes", "0", "5"},
                      StoredCase{"Minutes", "99999999999", "5"}, StoredCase{"Secondes", "3", "10"},
                      StoredCase{"Secondes", "60", "60"}, StoredCase{"DeuxLettres", "1", "on"},
                      StoredCase{"DeuxLettres", "2", "off"}, StoredCase{"DeuxLettres", "oui", "off"},
                      StoredCase{"LimiteMot", "-1", "off"}, StoredCase{"Vitesse", "1", "slowReveal"},
                      StoredCase{"Vitesse", "0", "fastReveal"}, StoredCase{"AjoutMots", "1", "on"},
                      StoredCase{"Longueur", "", "length6"}, StoredCase{"ClavierEcran", "0", "off"},
                      StoredCase{"ClavierEcran", "2", "on"}),
    [](const auto& info) {
        std::string name = std::string(info.param.name) + "_" + std::to_string(info.index);
        return name;
    });

TEST(OptionSettings, ASuperPartieStoredForTwoPlayersStartsForOne)
{
    SessionRig rig;
    rig.settings.values[QStringLiteral("Partie")] = QStringLiteral("2");
    rig.settings.values[QStringLiteral("Joueurs")] = QStringLiteral("3");
    rig.session.startUp();
    EXPECT_TRUE(rig.controls.isChecked(ctl::timedGame));
    EXPECT_TRUE(rig.controls.isChecked(ctl::onePlayer));
    EXPECT_FALSE(rig.controls.isEnabled(ctl::playersSharingGrid));
}

} // namespace
} // namespace peldo::testing
