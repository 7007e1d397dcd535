// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/result_texts.h"
#include "match/scoring.h"

namespace peldo {

// Minutes appear only from 60 seconds up: 125 gives "2 mn 5 sec", 45 gives "45 sec".
QString elapsedText(int seconds)
{
    QString text;
    if (seconds >= 60)
        text = QString::number(seconds / 60) + QStringLiteral(" mn ");
    return text + QString::number(seconds % 60) + QStringLiteral(" sec");
}

QString timedWonText(int words, int elapsedSeconds, const QString& name)
{
    return QStringLiteral("Super Partie Réussie ") + QString::number(words) + QStringLiteral(" mots en ") +
           elapsedText(elapsedSeconds) + QStringLiteral(" par ") + name;
}

QString timedLostText(int words, int minutes, const QString& name)
{
    // Singular for 0 or 1 words, plural from 2.
    const QString wordsIn = words <= 1 ? QStringLiteral(" mot en ") : QStringLiteral(" mots en ");
    return QStringLiteral("Super Partie Perdue ") + QString::number(words) + wordsIn + QString::number(minutes) +
           QStringLiteral(" mn\r\n par ") + name;
}

QString pointsWonText(const QString& name, int score, int grids)
{
    // "grille" for one grid or fewer, "grilles" from 2 up.
    return name + QStringLiteral(" a réalisé ") + QString::number(score) + QStringLiteral(" points en ") +
           QString::number(grids) + (grids > 1 ? QStringLiteral(" grilles") : QStringLiteral(" grille"));
}

// In a timed game a score counts kPointsPerWord per word found; the plural needs more than one
// word's points, exactly kPointsPerWord gives "1 mot", and a score of 0 or less gives no text at
// all.
std::optional<QString> scoreFieldText(int score, bool timed)
{
    if (!timed)
        return QString::number(score) + QStringLiteral(" pts");
    const int words = score / kPointsPerWord;
    if (score > kPointsPerWord)
        return QString::number(words) + QStringLiteral(" mots");
    if (score > 0)
        return QString::number(words) + QStringLiteral(" mot");
    return std::nullopt;
}

QString gridNumberText(int number) { return QStringLiteral("Grille :") + QString::number(number); }

QString secondsLeftText(int seconds) { return QStringLiteral("Secondes : ") + QString::number(seconds); }

} // namespace peldo
