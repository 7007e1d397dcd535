// SPDX-License-Identifier: GPL-3.0-or-later
// Which colour each cell of a proposal takes: right place, misplaced, or absent.
#include "doubles/event_recorder.h"
#include "doubles/grid_rig.h"

#include "grid/text.h"
#include "support/qstring_printer.h"

#include <random>

namespace peldo::testing {
namespace {

struct Marking {
    const char* name;
    const char* secret;
    const char* proposal;
    const char* colours; // R red, Y yellow, N navy, one per cell
    enum Entry { Typed, Refused, Accepted } entry; // Accepted: handed to the reveal without the first-letter rule
};

int colourOf(char code)
{
    switch (code) {
    case 'R': return kRed;
    case 'Y': return kYellow;
    default: return kNavy;
    }
}

class MarkingTest : public ::testing::TestWithParam<Marking> {};

TEST_P(MarkingTest, EachCellIsDecidedThenPaintedInItsColour)
{
    const Marking& m = GetParam();
    const QString secret = QString::fromLatin1(m.secret);
    const QString proposal = QString::fromLatin1(m.proposal);
    const int L = int(secret.size());
    GridRig rig;
    rig.startGrid(secret, m.entry == Marking::Refused ? QStringList{} : QStringList{proposal});
    if (m.entry == Marking::Accepted)
        rig.submitAccepted(proposal);
    else
        rig.typeWord(proposal);

    QByteArray decided;
    for (int c = 1; c <= L; ++c) {
        rig.tick();
        const int colour = rig.state().shownColour;
        decided += colour == kRed ? 'R' : colour == kYellow ? 'Y' : colour == kNavy ? 'N' : '?';
    }
    EXPECT_EQ(decided, QByteArray(m.colours));

    rig.tick(); // finishes the last cell and ends the row
    ASSERT_FALSE(rig.revealRunning());
    QByteArray known(kKnownLettersSize, ' ');
    for (int c = 1; c <= L; ++c) {
        const int colour = colourOf(m.colours[c - 1]);
        EXPECT_EQ(rig.bandColor(c, 1), colour) << "cell " << c;
        EXPECT_EQ(rig.revealBoxColor(c, 1), colour) << "letter box of cell " << c;
        EXPECT_EQ(rig.cornerColor(c, 1), colour == kYellow ? kNavy : colour) << "corner of cell " << c;
        EXPECT_EQ(rig.outlineColor(c, 1), kBlack) << "outline of cell " << c;
        if (m.colours[c - 1] == 'R' || c == 1)
            known[c - 1] = m.secret[c - 1];
    }
    EXPECT_EQ(rig.state().knownLetters, known);
}

INSTANTIATE_TEST_SUITE_P(
    Proposals, MarkingTest,
    ::testing::Values(
        Marking{"NoRightPlaceLettersTakeTheFirstFreeMatch", "ARBRE", "RARES", "YYYYN", Marking::Accepted},
        Marking{"RightPlacesAndMisplacedTogether", "TERRE", "RETRO", "YRYRN", Marking::Accepted},
        Marking{"LetterProposedTwiceSecretHasItOnce", "MOTIF", "MOOXX", "RRNNN", Marking::Typed},
        Marking{"FirstOccurrenceYellowSecondNavy", "MOTIF", "MXOXO", "RNYNN", Marking::Typed},
        Marking{"MisplacedThenRightPlaceLaterIsNavyThenRed", "PLAGE", "PEXXE", "RNNNR", Marking::Typed},
        Marking{"RightPlaceReservedSoAnotherCopyCanBeYellow", "ALLER", "ALXLX", "RRNYN", Marking::Typed},
        Marking{"RefusedProposalIsAllNavyEvenWhereItMatches", "ARBRE", "ARBRX", "NNNNN", Marking::Refused},
        Marking{"TenLetters", "ABCDEFGHIJ", "AJIHGFEDCB", "RYYYYRYYYY", Marking::Typed}),
    [](const ::testing::TestParamInfo<Marking>& info) { return std::string(info.param.name); });

// The rule the marking follows: for each letter, as many yellows as the smaller of its unmatched places in
// the proposal and in the secret, given to the leftmost of those places in the proposal.
QByteArray expectedColours(const QByteArray& secret, const QByteArray& proposal)
{
    QByteArray colours(proposal.size(), 'N');
    std::array<int, 256> unmatchedInSecret{};
    std::array<int, 256> unmatchedInProposal{};
    for (int i = 0; i < secret.size(); ++i)
        if (secret[i] == proposal[i]) {
            colours[i] = 'R';
        } else {
            ++unmatchedInSecret[std::uint8_t(secret[i])];
            ++unmatchedInProposal[std::uint8_t(proposal[i])];
        }
    std::array<int, 256> given{};
    for (int i = 0; i < proposal.size(); ++i) {
        const auto x = std::uint8_t(proposal[i]);
        if (colours[i] == 'N' && given[x] < std::min(unmatchedInSecret[x], unmatchedInProposal[x])) {
            colours[i] = 'Y';
            ++given[x];
        }
    }
    return colours;
}

TEST(MarkingRule, SeededRandomProposalsFollowTheCountingRule)
{
    std::mt19937 random(20011213);
    for (int round = 0; round < 120; ++round) {
        const int L = 5 + int(random() % 6);
        QByteArray secret(L, 'A');
        QByteArray proposal(L, 'A');
        for (int i = 1; i < L; ++i) { // the same first letter, so the proposal is accepted
            secret[i] = char('A' + random() % 4);
            proposal[i] = char('A' + random() % 4);
        }
        if (secret == proposal)
            continue;
        GridRig rig;
        rig.startGrid(QString::fromLatin1(secret), {QString::fromLatin1(proposal)});
        rig.typeWord(QString::fromLatin1(proposal));
        QByteArray decided;
        for (int c = 1; c <= L; ++c) {
            rig.tick();
            decided += rig.state().shownColour == kRed ? 'R' : rig.state().shownColour == kYellow ? 'Y' : 'N';
        }
        ASSERT_EQ(decided, expectedColours(secret, proposal)) << secret.constData() << " / " << proposal.constData();
    }
}

// Each judged cell is told with its mark as it is shown, and the secret's copy keeps which letters are taken.
TEST(MarkingEvents, EachCellIsToldWithItsMarkAndTheSecretCopyRecordsWhatWasTaken)
{
    struct Case {
        const char* secret;
        const char* proposal;
        const char* marks;
        const char* copy; // right places reserved as '%', misplaced letters taken as '*'
    };
    const Case cases[] = {
        {"TARTE", "TENTE", "RNNRR", "%AR%%"},
        {"ARBRE", "RARES", "YYYYN", "**B**"},
    };
    for (const Case& c : cases) {
        GridRig rig;
        EventRecorder events;
        rig.engine.addListener(&events);
        rig.startGrid(QString::fromLatin1(c.secret), {QString::fromLatin1(c.proposal)});
        rig.submitAccepted(QString::fromLatin1(c.proposal));
        rig.revealRow();
        QString marks;
        for (const QString& line : events.of(GameEventKind::CellRevealed))
            marks += line.back();
        EXPECT_EQ(marks, QString::fromLatin1(c.marks)) << c.secret << " / " << c.proposal;
        EXPECT_EQ(rig.state().unmatched, QByteArray(c.copy)) << c.secret << " / " << c.proposal;
        rig.engine.removeListener(&events);
    }
}

} // namespace
} // namespace peldo::testing
