// SPDX-License-Identifier: GPL-3.0-or-later
// The player's two lists as the session keeps them: read at start-up, shown by the list boxes, saved at every
// change and at the close, merged with what other windows of the game saved, and every problem told.
#include "engine/engine.h"
#include "session/player_files.h"
#include "session/session.h"
#include "words/added_words.h"

#include <QTimer>

namespace peldo {
namespace {

QString unreadableText(const QString& path, const QString& cause)
{
    return QStringLiteral("Le fichier \"%1\" ne peut pas être lu (%2) : il est laissé tel quel").arg(path, cause);
}

QString failureText(const QString& path, const SaveResult& result)
{
    return result.unreadable ? unreadableText(path, result.cause)
                             : QStringLiteral("Impossible d'enregistrer le fichier \"%1\" (%2)").arg(path, result.cause);
}

const QString kKeptForThisGame = QStringLiteral(
    " : les changements de cette liste ne sont gardés que pour cette partie. Ils seront de nouveau enregistrés "
    "au prochain changement et à la fermeture du jeu.");

// "100 000": thousands apart, as French writes them.
QString grouped(int number)
{
    QString digits = QString::number(number);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(' '));
    return digits;
}

QString partialText(const QString& path)
{
    return QStringLiteral("Le fichier \"%1\" contient plus de %2 lignes, ou des lignes de plus de %3 caractères : "
                          "seules ses %2 premières lignes sont montrées, les autres restent dans le fichier telles "
                          "quelles.")
        .arg(path, grouped(kMaxListEntries), grouped(kMaxListEntryLength));
}

} // namespace

QString Session::listPath(const ListFile& list) const
{
    return m_playerFolder + QLatin1String(list.fileName);
}

void Session::loadPlayerLists()
{
    m_folders = playerFolders();
    const PlayerFolders& folders = m_folders;
    m_playerFolder = folders.save;
    for (ListFile& list : m_lists) {
        const bool addedWords = list.which == PlayerList::AddedWords;
        list.kept = KeptList({listPath(list), addedWords ? layoutAddedWords() : QStringList(), addedWords});
        const QString readFrom = listToRead(folders, QLatin1String(list.fileName));
        QString problem;
        if (list.kept.load(readFrom, &problem) == ListFileStatus::Unreadable) {
            tell(unreadableText(readFrom, problem) + kKeptForThisGame);
            list.told = problem;
        } else if (!list.kept.complete()) {
            tell(partialText(readFrom));
        }
        show(list);
    }
}

// The game shows the list as kept, in its own order, which the list takes on.
void Session::show(ListFile& list)
{
    m_engine.replaceList(list.which, list.kept.entries());
    list.kept.adoptOrder(m_engine.list(list.which));
}

SaveResult Session::saveList(ListFile& list, bool showChanges)
{
    bool othersChanged = false;
    const SaveResult result = list.kept.save(&othersChanged);
    if (result.saved) {
        list.told.clear();
        if (othersChanged && showChanges)
            show(list);
    }
    return result;
}

// Saving as the game goes: a list is saved as soon as it changes. A failure is told at once, once for each cause;
// the change stays in the list for this game, and the next change and the close try again.
void Session::listChanged(PlayerList which)
{
    if (m_stage != Stage::Running)
        return;
    ListFile& list = listFile(which);
    if (list.kept.take(m_engine.list(which)))
        show(list);
    const SaveResult result = saveList(list, true);
    if (!result.saved && result.cause != list.told) {
        list.told = result.cause;
        tell(failureText(listPath(list), result) + kKeptForThisGame);
    }
}

// A list's panel opens: what other windows saved meanwhile is shown.
void Session::refresh(PlayerList which)
{
    if (m_stage != Stage::Running)
        return;
    ListFile& list = listFile(which);
    list.kept.take(m_engine.list(which));
    if (list.kept.refresh())
        show(list);
}

void Session::savePlayerLists(QStringList& problems)
{
    for (ListFile& list : m_lists) {
        list.kept.take(m_engine.list(list.which));
        // The window is closing: what other windows saved is not shown any more.
        const SaveResult result = saveList(list, false);
        // A file that cannot be read, left as it is with nothing of this game lost, was told at start-up.
        if (result.saved || (result.unreadable && !list.kept.hasChanges()))
            continue;
        problems.append(failureText(listPath(list), result) +
                        (result.unreadable ? QStringLiteral(" et les changements de cette partie n'y sont pas enregistrés.")
                                           : QStringLiteral(".")));
    }
}

void Session::tell(const QString& text)
{
    if (m_messages.isEmpty())
        QTimer::singleShot(0, &m_messageTimer, [this] { showMessages(); });
    m_messages.append(text);
}

void Session::showMessages()
{
    const QStringList messages = std::exchange(m_messages, {});
    // A close since then has said what still matters.
    if (m_stage == Stage::Running && !messages.isEmpty())
        m_engine.platform().message(messages.join(QLatin1Char('\n')));
}

} // namespace peldo
