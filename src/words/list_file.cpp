// SPDX-License-Identifier: GPL-3.0-or-later
#include "words/list_file.h"

#include "words/code_page.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace peldo {
namespace {

constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

FileStamp stampOf(const struct stat& info)
{
    FileStamp stamp;
    stamp.kind = FileStamp::Kind::File;
    stamp.device = quint64(info.st_dev);
    stamp.inode = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return stamp;
}

// Why a file that is there cannot be opened or looked at.
QString readFailureCause(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return QStringLiteral("permission refusée");
    case ENOTDIR:
        return QStringLiteral("un élément du chemin n'est pas un dossier");
    case ELOOP:
        return QStringLiteral("trop de liens symboliques");
    case EISDIR:
        return QStringLiteral("un dossier porte ce nom");
    default:
        return QStringLiteral("erreur de lecture (%1)").arg(QString::fromLocal8Bit(strerror(errorNumber)));
    }
}

FileBytes unreadable(QString problem, FileStamp stamp = {})
{
    return {ListFileStatus::Unreadable, {}, std::move(problem), stamp};
}

void skipUtf8Marks(QByteArray& bytes)
{
    qsizetype marks = 0;
    while (QByteArrayView(bytes).sliced(marks).startsWith(kUtf8Mark))
        marks += 3;
    if (marks > 0)
        bytes.remove(0, marks);
}

// The code page's bytes for `text`, when it can hold every character of it.
std::optional<QByteArray> inCodePage(const QString& text)
{
    int replaced = 0;
    QByteArray bytes = encodeCp1252(text, &replaced);
    if (replaced > 0)
        return std::nullopt;
    return bytes;
}

} // namespace

FileStamp fileStamp(const QString& path)
{
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) == 0)
        return stampOf(info);
    FileStamp stamp;
    if (errno == ENOENT)
        stamp.kind = FileStamp::Kind::Missing;
    return stamp;
}

FileBytes readFileBytes(const QString& path, qint64 maxBytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) {
            FileBytes missing;
            missing.stamp.kind = FileStamp::Kind::Missing;
            return missing;
        }
        return unreadable(readFailureCause(error));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return unreadable(readFailureCause(errno));
    const FileStamp stamp = stampOf(info);
    if (S_ISDIR(info.st_mode))
        return unreadable(QStringLiteral("un dossier porte ce nom"), stamp);
    if (!S_ISREG(info.st_mode))
        return unreadable(QStringLiteral("ce n'est pas un fichier ordinaire"), stamp);
    const auto tooLarge = [&] {
        return unreadable(QStringLiteral("fichier de plus de %1 Mo").arg(maxBytes / (1024 * 1024)), stamp);
    };
    if (info.st_size > maxBytes)
        return tooLarge();

    // Its size was checked above: room for what is there, not for the largest file allowed. One byte more is
    // asked for, so that a file that grew meanwhile is still caught at the limit.
    QByteArray bytes(qsizetype(info.st_size) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > maxBytes)
                return tooLarge();
            bytes.resize(std::min<qsizetype>(bytes.size() * 2, maxBytes + 1));
        }
        const ssize_t got = ::read(fd, bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return unreadable(readFailureCause(errno), stamp);
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxBytes)
        return tooLarge();
    bytes.truncate(filled);
    return {ListFileStatus::Read, std::move(bytes), {}, stamp};
}

std::optional<QByteArray> listFileText(QByteArray bytes)
{
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        // Stateless: a file cut in the middle of a character is an error, not a character held back.
        QStringDecoder decoder(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(bytes);
        bytes = QByteArray();
        if (decoder.hasError())
            return std::nullopt;
        text.remove(QChar(0));
        std::optional<QByteArray> converted = inCodePage(text);
        if (converted)
            skipUtf8Marks(*converted);
        return converted;
    }

    // A block of zeros left by a crash or a bad disk is skipped, and every entry after it is kept, so the next
    // save writes it back.
    if (bytes.contains('\0'))
        bytes.removeIf([](char c) { return c == '\0'; });
    if (!bytes.startsWith(kUtf8Mark))
        return bytes;
    skipUtf8Marks(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return bytes;
    std::optional<QByteArray> converted = inCodePage(text);
    if (!converted)
        return bytes; // kept byte for byte, as the code page reads them
    skipUtf8Marks(*converted);
    return converted;
}

bool ListLineReader::next(QByteArrayView* line, QByteArrayView* lineWithEnd)
{
    if (m_at >= m_text.size())
        return false;
    const qsizetype start = m_at;
    qsizetype i = start;
    while (i < m_text.size() && m_text[i] != '\r' && m_text[i] != '\n')
        ++i;
    *line = m_text.sliced(start, i - start);
    if (i < m_text.size())
        i += (m_text[i] == '\r' && i + 1 < m_text.size() && m_text[i + 1] == '\n') ? 2 : 1;
    *lineWithEnd = m_text.sliced(start, i - start);
    m_at = i;
    return true;
}

QStringList splitListText(QByteArrayView fileBytes)
{
    const std::optional<QByteArray> text = listFileText(fileBytes.toByteArray());
    if (!text)
        return {};
    return keptListEntries(*text, std::numeric_limits<int>::max()).entries;
}

KeptEntries keptListEntries(QByteArrayView text, int maxEntries)
{
    KeptEntries kept;
    ListLineReader lines(text);
    QByteArrayView line;
    QByteArrayView withEnd;
    // Lines longer than an entry may be are passed over, so they are not counted against the limit; and the text
    // is read no further than it has to.
    const bool capped = maxEntries < std::numeric_limits<int>::max();
    while (lines.next(&line, &withEnd)) {
        if (capped && line.size() > kMaxListEntryLength) {
            kept.complete = false;
            continue;
        }
        if (kept.entries.size() >= maxEntries) {
            kept.complete = false;
            break;
        }
        kept.entries.append(decodeCp1252(line));
    }
    return kept;
}

QByteArray joinListText(const QStringList& lines, int* replaced)
{
    QByteArray bytes;
    qsizetype size = 0;
    for (const QString& line : lines)
        size += line.size() + 2;
    bytes.reserve(size);
    int total = 0;
    for (const QString& line : lines) {
        int misses = 0;
        bytes += encodeCp1252(line, &misses);
        bytes += "\r\n";
        total += misses;
    }
    if (replaced)
        *replaced = total;
    return bytes;
}

ListFileContent readListFile(const QString& path)
{
    FileBytes file = readFileBytes(path, kMaxListFileBytes);
    if (file.status != ListFileStatus::Read)
        return {file.status, {}, true, file.problem};
    const std::optional<QByteArray> text = listFileText(std::move(file.bytes));
    if (!text)
        return {ListFileStatus::Unreadable, {}, true,
                QStringLiteral("fichier UTF-16 contenant des caractères que le jeu ne peut pas enregistrer")};
    KeptEntries kept = keptListEntries(*text);
    return {ListFileStatus::Read, std::move(kept.entries), kept.complete, {}};
}

QString writeFailureCause(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("disque plein");
    case EACCES:
    case EPERM:
        return QStringLiteral("permission refusée");
    case EROFS:
        return QStringLiteral("disque en lecture seule");
    case EFBIG:
        return QStringLiteral("fichier trop volumineux");
    case EISDIR:
        return QStringLiteral("un dossier porte ce nom");
    case ENOTDIR:
        return QStringLiteral("un élément du chemin n'est pas un dossier");
    default:
        return {};
    }
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // The error number of the first step that fails, read before anything else can change it.
    int failure = 0;
    auto step = [&failure](bool done) {
        if (!done && failure == 0)
            failure = errno;
        return done;
    };
    errno = 0;
    // flush() before commit(): a buffered tail that fails to reach the disk must fail the write, not the old file.
    if (step(file.open(QIODevice::WriteOnly)) && step(file.write(bytes) == bytes.size()) && step(file.flush()) &&
        step(file.commit()))
        return true;
    if (error) {
        *error = writeFailureCause(failure);
        if (error->isEmpty())
            *error = file.errorString();
    }
    file.cancelWriting();
    return false;
}

bool writeListFile(const QString& path, const QStringList& lines, QString* error)
{
    return writeFileAtomically(path, joinListText(lines), error);
}

} // namespace peldo
