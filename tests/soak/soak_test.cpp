// SPDX-License-Identifier: GPL-3.0-or-later
// Long random runs of the game: every kind of event the window delivers, the state's rules checked after each.
// PELDO_SOAK_SEED and PELDO_SOAK_EVENTS run one chosen seed, as long as wanted.
#include "soak_events.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>

namespace peldo::testing {
namespace {

// Fewer events under the sanitizers, which run the game many times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kEventsPerSeed = 10000;
#else
constexpr int kEventsPerSeed = 100000;
#endif

int eventsPerSeed()
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("PELDO_SOAK_EVENTS", &ok);
    return ok && asked > 0 ? asked : kEventsPerSeed;
}

class Soak : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(Soak, EveryRuleHoldsAfterEveryEvent)
{
    bool chosen = false;
    const auto asked = std::uint32_t(qEnvironmentVariableIntValue("PELDO_SOAK_SEED", &chosen));
    const std::uint32_t seed = chosen ? asked : GetParam();
    const std::vector<SoakEvent> events = soakEvents(seed, eventsPerSeed());
    QElapsedTimer clock;
    clock.start();
    QStringList broken;
    const int failure = firstFailure(events, &broken);
    RecordProperty("events", int(events.size()));
    RecordProperty("milliseconds", int(clock.elapsed()));
    if (failure < 0)
        return;

    const std::vector<SoakEvent> shortest = shrink(events, 60);
    QString replay;
    for (const SoakEvent& event : shortest)
        replay += QStringLiteral("\n  ") + describe(event);
    ADD_FAILURE() << "seed " << seed << ": after event " << failure << ", broken: "
                  << broken.join(QStringLiteral("; ")).toStdString() << "\nshortest failing list ("
                  << shortest.size() << " events):" << replay.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Seeds, Soak, ::testing::Values(1u, 2u, 3u));

} // namespace
} // namespace peldo::testing
