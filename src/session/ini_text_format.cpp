// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/ini_text_format.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace peldo {
namespace {

// The map entry that holds the lines kept as they stood. QSettings never makes this name (it drops a leading '/'
// from every name it is given), so no setting can take its place.
const QString kKeptLines = QStringLiteral("/");

// The value of a hex digit when it is below `base`; -1 for any other character.
int digitIn(char c, int base)
{
    const qsizetype value = QByteArrayView("0123456789abcdef0123456789ABCDEF").indexOf(c) % 16;
    return value < base ? int(value) : -1;
}

// Letters, digits, '_', '-' and '.': a name that QSettings writes as it stands, with no escape.
bool isPlainName(QByteArrayView name)
{
    static constexpr QByteArrayView kPlain = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_-.";
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](char c) { return kPlain.contains(c); });
}

// One text as QSettings writes one (ini_text_format.h); nothing for anything else: a serialised Qt type, a quote
// left open, an unknown escape, a control character, bytes that are not UTF-8...
std::optional<QString> plainText(QByteArrayView raw)
{
    raw = raw.trimmed();
    const QString source = QString::fromUtf8(raw);
    const bool quoted = raw.startsWith('"');
    if (source.toUtf8() != raw || (quoted && (raw.size() < 2 || !raw.endsWith('"'))))
        return std::nullopt;
    // Bare commas stand in the text, but QSettings would read a serialised type after one.
    for (qsizetype comma = raw.indexOf(','); !quoted && comma >= 0; comma = raw.indexOf(',', comma + 1)) {
        if (raw.sliced(comma + 1).trimmed().startsWith('@'))
            return std::nullopt;
    }
    const qsizetype end = quoted ? source.size() - 1 : source.size();
    QString text;
    for (qsizetype i = quoted ? 1 : 0; i < end;) {
        const QChar c = source[i++];
        if (c == u'"' || c < u' ' || (c == u';' && !quoted))
            return std::nullopt;
        if (c != u'\\') {
            text += c;
            continue;
        }
        const char escape = i < end ? source[i++].toLatin1() : '\0';
        if (const qsizetype named = QByteArrayView("abfnrtv\"?'\\").indexOf(escape); named >= 0) {
            text += QLatin1Char("\a\b\f\n\r\t\v\"?'\\"[named]);
            continue;
        }
        // \x and hex digits, or octal digits: as many as follow, into one UTF-16 code unit.
        const int base = escape == 'x' ? 16 : digitIn(escape, 8) >= 0 ? 8 : 0;
        if (base == 0 || (base == 16 && (i == end || digitIn(source[i].toLatin1(), 16) < 0)))
            return std::nullopt;
        char16_t code = base == 8 ? char16_t(escape - '0') : 0;
        for (; i < end && digitIn(source[i].toLatin1(), base) >= 0; ++i)
            code = char16_t(code * base + digitIn(source[i].toLatin1(), base));
        text += QChar(code);
    }
    if (!text.startsWith(u'@'))
        return text;
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    if (text.startsWith(QLatin1String("@String(")) && text.endsWith(u')'))
        return text.sliced(8).chopped(1);
    return std::nullopt;
}

// A text as QSettings writes one, but for control characters, lone surrogates and byte order marks, all as \x
// escapes (and a hex digit right after one too, so that it does not join it), which every reader reads back.
QByteArray textValue(const QString& text)
{
    const QString stored = text.startsWith(u'@') ? u'@' + text : text;
    QByteArray out;
    bool afterEscape = false;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const char16_t c = stored[i].unicode();
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < stored.size() && stored[i + 1].isLowSurrogate();
        if (c < 0x20 || c == 0xFEFF || (QChar::isSurrogate(c) && !pair) ||
            (afterEscape && c < 0x80 && digitIn(char(c), 16) >= 0)) {
            out += "\\x" + QByteArray::number(c, 16);
            afterEscape = true;
            continue;
        }
        if (c == u'"' || c == u'\\')
            out += '\\';
        out += QStringView(stored).sliced(i, pair ? 2 : 1).toUtf8();
        i += pair ? 1 : 0;
        afterEscape = false;
    }
    const bool quoted = std::any_of(out.begin(), out.end(), [](char c) { return c == ',' || c == ';' || c == '='; });
    return quoted || out.startsWith(' ') || out.endsWith(' ') ? '"' + out + '"' : out;
}

} // namespace

bool readIniText(QIODevice& device, QSettings::SettingsMap& map)
{
    QByteArray data = device.readAll();
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    QString section;                  // "" at the root, else the section's name and '/'
    bool known = true;                // false in a section whose heading is not understood
    QByteArray heading = "[General]"; // the heading of the section being read, as it stood
    QByteArray kept, keptHeading;
    // A line kept goes under the heading of its section, written once for the lines that follow each other there.
    auto keep = [&](const QByteArray& line) {
        if (std::exchange(keptHeading, heading) != heading)
            kept += heading + '\n';
        if (line != heading)
            kept += line + '\n';
    };
    for (const QByteArray& rawLine : data.split('\n')) {
        const QByteArrayView line = QByteArrayView(rawLine).trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith('[')) {
            heading = rawLine;
            const QByteArrayView name = line.endsWith(']') ? line.sliced(1, line.size() - 2).trimmed() : "";
            const bool general = name.compare("general", Qt::CaseInsensitive) == 0;
            known = general || isPlainName(name);
            section = general || !known ? QString() : QString::fromLatin1(name) + u'/';
            if (!known)
                keep(rawLine);
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        const QByteArrayView key = line.first(std::max<qsizetype>(equals, 0)).trimmed();
        if (!known || !isPlainName(key)) {
            keep(rawLine);
            continue;
        }
        const QByteArrayView value = line.sliced(equals + 1);
        const std::optional<QString> text = plainText(value);
        map.insert(section + QString::fromLatin1(key), text ? QVariant(*text) : QVariant(value.toByteArray()));
    }
    if (!kept.isEmpty())
        map.insert(kKeptLines, kept);
    return true;
}

bool writeIniText(QIODevice& device, const QSettings::SettingsMap& map)
{
    QMap<QString, QByteArray> sections; // the root ("") first
    const QByteArray kept = map.value(kKeptLines).toByteArray();
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QVariant& value = it.value();
        if (it.key() == kKeptLines)
            continue;
        const qsizetype slash = it.key().indexOf(u'/');
        const QString section = it.key().first(std::max<qsizetype>(slash, 0));
        const QByteArray name = it.key().mid(slash + 1).toLatin1();
        const bool isKept = value.typeId() == QMetaType::QByteArray && !value.toByteArray().contains('\n');
        if (!isPlainName(name) || (slash >= 0 && !isPlainName(section.toLatin1())) ||
            section.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0 ||
            (value.typeId() != QMetaType::QString && !isKept))
            return false;
        sections[section] += name + '=' + (isKept ? value.toByteArray() : textValue(value.toString())) + '\n';
    }
    QByteArray out;
    for (auto it = sections.cbegin(); it != sections.cend(); ++it)
        out += (out.isEmpty() ? "[" : "\n[") + (it.key().isEmpty() ? "General" : it.key().toLatin1()) + "]\n" + *it;
    if (!kept.isEmpty())
        out += (out.isEmpty() ? "" : "\n") + kept;
    return device.write(out) == out.size();
}

QSettings::Format iniTextFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("ini"), readIniText, writeIniText);
    return format;
}

} // namespace peldo
