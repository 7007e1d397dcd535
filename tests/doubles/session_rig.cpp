// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/session_rig.h"
#include "support/plain_jpeg.h"

#include "session/player_files.h"
#include "words/app_folder.h"
#include "words/dictionary_format.h"

#include <QCoreApplication>
#include <QFile>

namespace peldo::testing {
namespace {

// Two words of `length` letters, stored as the dictionary files store them.
QByteArray dictionaryBytes(int length)
{
    // For length 5 the plain text is "AAAAABBBBB": two words of `length` letters laid end to end.
    // Each byte is then offset by decalage, wrapping modulo 256 through the uint8_t cast.
    QByteArray plain = QByteArray(length, 'A') + QByteArray(length, 'B');
    for (char& c : plain)
        c = char(std::uint8_t(c + decalage));
    return plain;
}

} // namespace

GameFolders::GameFolders()
{
    // One dictionary file for each length from kMinWordLength to kMaxWordLength, named by
    // dictionaryFileLetter, then the background as G.frd.
    for (int length = kMinWordLength; length <= kMaxWordLength; ++length)
        writeGameFile(QLatin1Char(dictionaryFileLetter(length)) + QStringLiteral(".frd"), dictionaryBytes(length));
    writeGameFile(QStringLiteral("G.frd"), backgroundJpeg());
    setExecutableFolderForTesting(game.path());
    // dataFolder() names a path inside the data directory that is not created here.
    setPlayerDataFolderForTesting(dataFolder());
}

GameFolders::~GameFolders()
{
    setExecutableFolderForTesting(QString());
    setPlayerDataFolderForTesting(QString());
}

void GameFolders::writeGameFile(const QString& name, const QByteArray& bytes) const
{
    QFile file(gameFile(name));
    // A file that cannot be opened is skipped without error; an open one is truncated and
    // rewritten.
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

QByteArray GameFolders::backgroundJpeg()
{
    // Built on the first call and reused by every later one.
    static const QByteArray bytes = plainBoardJpeg(QColor(200, 120, 40));
    return bytes;
}

QByteArray GameFolders::readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

WindowRig::WindowRig()
{
    engine.setView(&view);
    // Closing the platform's window closes the session down; the lambda keeps this rig's address,
    // so it stays tied to this object.
    platform.onClose = [this] { session.closeDown(); };
}

void WindowRig::showWaitingMessages()
{
    // Posted events are delivered first, then the rest of the queue is run.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

} // namespace peldo::testing
