// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/statistics_view.h"

#include "session/share_text.h"
#include "words/dictionary_format.h"

namespace peldo {
namespace {

// Gives the count with the French noun, plural only above 1: tries(1) gives "1 essai", tries(3)
// gives "3 essais", and tries(0) gives "0 essai".
QString tries(int n)
{
    return QString::number(n) + (n > 1 ? QStringLiteral(" essais") : QStringLiteral(" essai"));
}

QString categoryName(const StatisticsCategory& category)
{
    if (category.daily)
        return QStringLiteral("Mot du jour");
    // A blank or whitespace-only name shows as "sans nom", while any other name is kept untrimmed;
    // for example {false, "Ana", 6} reads "Mots de 6 lettres · Ana".
    const QString player = category.player.trimmed().isEmpty() ? QStringLiteral("sans nom") : category.player;
    return QStringLiteral("Mots de %1 lettres · %2").arg(category.length).arg(player);
}

} // namespace

std::vector<StatisticsCategory> statisticsCategories(const Statistics& statistics, const QString& player)
{
    // A default-constructed category has daily set to true, so the daily entry comes first, ahead
    // of every player's lengths.
    std::vector<StatisticsCategory> categories{StatisticsCategory{}};
    // The given player leads even with no stored grids; names from the statistics are appended
    // only if not already present, so duplicates are dropped and first-seen order is kept.
    QStringList names{player};
    for (const QString& name : statistics.players())
        if (!names.contains(name))
            names.append(name);
    // Names form the outer loop and lengths the inner one, so all lengths of one name sit
    // together, from kMinWordLength up to kMaxWordLength inclusive.
    for (const QString& name : names)
        for (int length = kMinWordLength; length <= kMaxWordLength; ++length)
            categories.push_back(StatisticsCategory{false, name, length});
    return categories;
}

int lastDailyNumber(const Statistics& statistics, int today)
{
    const StatisticsSummary summary = statistics.dailySummary(today);
    // No daily result at all gives 0.
    return summary.last ? summary.last->number : 0;
}

StatisticsView statisticsView(const Statistics& statistics, const StatisticsCategory& category, int today,
                              const QString& word)
{
    StatisticsView view;
    view.category = categoryName(category);
    // The daily summary is taken for today; any other category uses the summary of its player and
    // length.
    view.summary = category.daily ? statistics.dailySummary(today)
                                  : statistics.gridSummary(category.player, category.length);
    const StatisticsSummary& s = view.summary;
    // The lost-streak line is filled only when the last result was not found and its streak count
    // is positive, so a win or an empty history leaves it empty.
    if (s.last && s.last->state != GridState::Found && s.lostStreak > 0)
        view.lostStreak = QStringLiteral("Série perdue : %1").arg(s.lostStreak);
    // Non-daily categories, and daily ones with no result yet, stop here with a plain title and
    // leave word and share empty.
    if (!category.daily || !s.last) {
        view.title = category.daily ? QStringLiteral("Mot du jour") : QStringLiteral("Statistiques");
        return view;
    }
    const GridResult& last = *s.last;
    view.title = QStringLiteral("Mot du jour n° %1").arg(last.number);
    const QString result = last.state == GridState::Found ? QStringLiteral("trouvé en ") + tries(last.tries)
                                                          : QStringLiteral("non trouvé");
    // With a word, this reads for example "CHAISE — trouvé en 3 essais"; with an empty word, only
    // the result part shows.
    view.word = word.isEmpty() ? result : word + QStringLiteral(" — ") + result;
    // The note about the next word is added only when the last daily result is today's own number.
    if (last.number == today)
        view.word += QStringLiteral(" · prochain mot à minuit");
    view.share = shareText(last);
    return view;
}

QString statisticsReading(const StatisticsView& view)
{
    const StatisticsSummary& s = view.summary;
    QStringList parts{view.title};
    if (!view.word.isEmpty())
        parts.append(view.word);
    parts.append(view.category);
    parts.append(QStringLiteral("Parties : %1").arg(s.played));
    parts.append(QStringLiteral("Trouvés : %1 %").arg(s.percentFound));
    parts.append(QStringLiteral("Série en cours : %1").arg(s.currentStreak));
    parts.append(QStringLiteral("Meilleure série : %1").arg(s.bestStreak));
    if (!view.lostStreak.isEmpty())
        parts.append(view.lostStreak);
    QStringList bars;
    // One entry per try count from 1 to kMaxTries: s.tries is indexed from 0 for one try, while
    // s.highlighted counts from 1, so highlighted 3 marks the "3 essais" entry.
    for (int i = 0; i < kMaxTries; ++i)
        bars.append(QStringLiteral("%1 : %2%3")
                        .arg(tries(i + 1))
                        .arg(s.tries[std::size_t(i)])
                        .arg(i + 1 == s.highlighted ? QStringLiteral(" (la dernière partie)") : QString()));
    parts.append(QStringLiteral("Répartition des essais : ") + bars.join(QStringLiteral(", ")));
    // Parts are joined as sentences with a closing period, e.g. "Statistiques. Mots de 6 lettres ·
    // Ana. Parties : 4. …".
    return parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}

} // namespace peldo
