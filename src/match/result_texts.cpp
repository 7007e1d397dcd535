// SPDX-License-Identifier: GPL-3.0-or-later
#include "match/result_texts.h"

namespace peldo {

QString elapsedText(int seconds)
{
    QString text;
    if (seconds >= 60)
        text = QString::number(seconds / 60) + QStringLiteral(" mn ");
    return text + QString::number(seconds % 60) + QStringLiteral(" sec ");
}

QString timedWonText(int words, int elapsedSeconds, const QString& name)
{
    return QStringLiteral("Super Partie Réussie ") + QString::number(words) + QStringLiteral(" mots en ") +
           elapsedText(elapsedSeconds) + QStringLiteral(" par ") + name;
}

QString timedLostText(int words, int minutes, const QString& name)
{
    const QString wordsIn = words <= 1 ? QStringLiteral(" mot en ") : QStringLiteral(" mots en ");
    return QStringLiteral("Super Partie Perdue ") + QString::number(words) + wordsIn + QString::number(minutes) +
           QStringLiteral(" mn\r\n par ") + name;
}

QString pointsWonText(int player, const QString& name, int score, int grids)
{
    // Player 1's text has always lacked the accent; both are kept as players know them.
    const QString made = player == 1 ? QStringLiteral(" à realisé ") : QStringLiteral(" à réalisé ");
    return name + made + QString::number(score) + QStringLiteral(" points en ") + QString::number(grids) +
           QStringLiteral(" grilles");
}

} // namespace peldo
