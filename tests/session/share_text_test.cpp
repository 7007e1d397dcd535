// SPDX-License-Identifier: GPL-3.0-or-later
// The result a player shares: the rows as the reveal marked them, no letter of the word; and the panel's text.
#include "doubles/match_rig.h"
#include "session/share_text.h"
#include "session/statistics.h"
#include "session/statistics_view.h"
#include "support/qstring_printer.h"

#include <QTemporaryDir>

namespace peldo::testing {
namespace {

// Plays a word of the day in the engine and gives what the statistics recorded of it.
GridResult played(const QString& secret, const QStringList& proposals, bool giveUp = false)
{
    MatchRig rig;
    QStringList words = kSixLetterWords;
    words.append({"BALLON", "BOUGIE", "BRANCHE"});
    rig.setWords(6, words);
    Statistics statistics([] { return QDateTime(QDate(2026, 12, 14), QTime(9, 0), Qt::UTC); });
    rig.engine.addListener(&statistics);
    rig.engine.startDaily(DailyGrid{14, secret.toLatin1()});
    for (const QString& proposal : proposals)
        rig.propose(proposal);
    if (giveUp) {
        rig.platform.answers = {true};
        rig.engine.startOrStopClicked();
    }
    rig.engine.removeListener(&statistics);
    return *statistics.daily(14);
}

TEST(ShareText, FoundLostAndRefusedRows)
{
    struct Case {
        const char* name;
        GridResult result;
        QString text;
    };
    const Case cases[] = {
        {"found at the third try", played(QStringLiteral("BATEAU"), {"BALLON", "BOUGIE", "BATEAU"}),
         QStringLiteral("QUILVANE PELDO — Mot du jour n° 14 — 3/6\n"
                        "🟥🟥🟦🟦🟦🟦\n"
                        "🟥🟦🟡🟦🟦🟡\n"
                        "🟥🟥🟥🟥🟥🟥")},
        // A word that is not in the dictionary, and one of the wrong first letter: refused, all absent, even
        // where its letters stand in the word.
        {"refused rows", played(QStringLiteral("BATEAU"), {"BATEAX", "CHEVAL", "BATEAU"}),
         QStringLiteral("QUILVANE PELDO — Mot du jour n° 14 — 3/6\n"
                        "🟦🟦🟦🟦🟦🟦\n"
                        "🟦🟦🟦🟦🟦🟦\n"
                        "🟥🟥🟥🟥🟥🟥")},
        {"lost after six rows",
         played(QStringLiteral("BOUGIE"), {"BALLON", "BATEAU", "BALLON", "BATEAU", "BALLON", "BATEAU"}),
         QStringLiteral("QUILVANE PELDO — Mot du jour n° 14 — X/6\n"
                        "🟥🟦🟦🟦🟡🟦\n🟥🟦🟦🟡🟦🟡\n🟥🟦🟦🟦🟡🟦\n🟥🟦🟦🟡🟦🟡\n🟥🟦🟦🟦🟡🟦\n🟥🟦🟦🟡🟦🟡")},
        {"given up after one row", played(QStringLiteral("BOUGIE"), {"BALLON"}, true),
         QStringLiteral("QUILVANE PELDO — Mot du jour n° 14 — X/6\n🟥🟦🟦🟦🟡🟦")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shareText(c.result).toStdString(), c.text.toStdString()) << c.name;
        EXPECT_FALSE(shareText(c.result).contains(QStringLiteral("BATEAU"))) << c.name;
    }
    // A refused row is all absent whatever its cells show.
    EXPECT_EQ(rowMarks({CellResult::RightPlace, CellResult::Misplaced, CellResult::Absent}, Refusal::NotInDictionary),
              QStringLiteral("NNN"));
    EXPECT_EQ(rowMarks({CellResult::RightPlace, CellResult::Misplaced, CellResult::Absent}, Refusal::None),
              QStringLiteral("RYN"));
}

// After a loss that ended a streak, the panel says which; it reads as one text, the word with it.
TEST(StatisticsPanelText, ReadsTheFiguresTheLostStreakAndTheBars)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("statistiques.frd"));
    QByteArray file = "QUILVANE PELDO statistiques 1\r\n";
    file += "jour\t12\t2026-12-12T09:00:00.000Z\t6\ttrouv\xC3\xA9\tRNNNNN RRRRRR\r\n";
    file += "jour\t13\t2026-12-13T09:00:00.000Z\t6\ttrouv\xC3\xA9\tRRRRRR\r\n";
    file += "jour\t14\t2026-12-14T09:00:00.000Z\t6\tperdu\tRNNNNN RNNNNN RNNNNN RNNNNN RNNNNN RNNNNN\r\n";
    file += "grille\t2026-12-14T09:10:00.000Z\ta1\t7\ttrouv\xC3\xA9\t3\tJOUEUR 2\r\n";
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();
    Statistics statistics;
    statistics.open(path, path);

    const StatisticsView today = statisticsView(statistics, StatisticsCategory{}, 14, QStringLiteral("BOUGIE"));
    EXPECT_EQ(today.title, QStringLiteral("Mot du jour n° 14"));
    EXPECT_EQ(today.word, QStringLiteral("BOUGIE — non trouvé · prochain mot à minuit"));
    EXPECT_EQ(today.lostStreak, QStringLiteral("Série perdue : 2"));
    EXPECT_TRUE(today.share.startsWith(QStringLiteral("QUILVANE PELDO — Mot du jour n° 14 — X/6\n")));
    EXPECT_EQ(statisticsReading(today),
              QStringLiteral("Mot du jour n° 14. BOUGIE — non trouvé · prochain mot à minuit. Mot du jour. "
                             "Parties : 3. Trouvés : 67 %. Série en cours : 0. Meilleure série : 2. Série perdue : 2. "
                             "Répartition des essais : 1 essai : 1, 2 essais : 1, 3 essais : 0, 4 essais : 0, "
                             "5 essais : 0, 6 essais : 0."));
    // The next day, yesterday's word is shown without the midnight note.
    EXPECT_EQ(statisticsView(statistics, StatisticsCategory{}, 15, QStringLiteral("BOUGIE")).word, QStringLiteral("BOUGIE — non trouvé"));

    // Other grids: the current player's lengths first, then every other name; nothing to share.
    const std::vector<StatisticsCategory> categories = statisticsCategories(statistics, QStringLiteral("JOUEUR 1"));
    ASSERT_EQ(categories.size(), 13u);
    EXPECT_TRUE(categories[0].daily);
    EXPECT_EQ(categories[1].player, QStringLiteral("JOUEUR 1"));
    EXPECT_EQ(categories[1].length, 5);
    EXPECT_EQ(categories[9].player, QStringLiteral("JOUEUR 2"));
    EXPECT_EQ(categories[9].length, 7);
    const StatisticsView seven = statisticsView(statistics, categories[9], 14, {});
    EXPECT_EQ(seven.category, QStringLiteral("Mots de 7 lettres · JOUEUR 2"));
    EXPECT_EQ(seven.summary.played, 1);
    EXPECT_EQ(seven.summary.highlighted, 3);
    EXPECT_TRUE(seven.share.isEmpty());
    EXPECT_TRUE(seven.word.isEmpty());
}

} // namespace
} // namespace peldo::testing
