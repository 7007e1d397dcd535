// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/ini_text_format.h"

#include <QStringDecoder>
#include <QStringList>

#include <optional>

namespace peldo {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// One logical line of the file, and where its first '=' outside quotes stands in it (-1: none).
struct IniLine {
    QByteArrayView text;
    qsizetype equals = -1;
};

// The next logical line from `pos`. Blanks before it are skipped; a backslash takes the byte after it (a line
// break too, so a value can go on over several lines); a line break inside quotes belongs to the value; a ';'
// at the start of a line makes it a comment, and one after a value outside quotes ends the line there.
std::optional<IniLine> nextLine(QByteArrayView data, qsizetype& pos)
{
    const qsizetype size = data.size();
    qsizetype start = pos;
    while (start < size && isBlank(data[start]))
        ++start;
    bool inQuotes = false;
    qsizetype equals = -1;
    qsizetype i = start;
    while (i < size) {
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && equals < 0)
                equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            // A break outside quotes ends the line (never at its first byte: blanks before it were skipped).
            if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < size) {
                const char escaped = data[i++];
                // A backslash before CR LF or LF CR takes both.
                if (i < size && ((escaped == '\n' && data[i] == '\r') || (escaped == '\r' && data[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start + 1) {
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && isBlank(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    if (i <= start)
        return std::nullopt;
    return IniLine{data.sliced(start, i - start), equals < 0 ? -1 : equals - start};
}

// A key or section name: '\' stands for '/', %XX and %UXXXX for the character of that code, other bytes for
// themselves (Latin-1).
QString unescapedKey(QByteArrayView key)
{
    QString result;
    qsizetype i = 0;
    while (i < key.size()) {
        const char c = key[i];
        if (c == '\\') {
            result += QLatin1Char('/');
            ++i;
            continue;
        }
        if (c == '%' && i + 1 < key.size()) {
            const bool wide = key[i + 1] == 'U';
            const qsizetype first = i + 1 + (wide ? 1 : 0);
            const qsizetype digits = wide ? 4 : 2;
            if (first + digits <= key.size()) {
                bool ok = false;
                const uint code = key.sliced(first, digits).toByteArray().toUInt(&ok, 16);
                if (ok) {
                    result += QChar(char16_t(code));
                    i = first + digits;
                    continue;
                }
            }
        }
        result += QLatin1Char(c);
        ++i;
    }
    return result;
}

void chopTrailingBlanks(QString& text, qsizetype limit)
{
    qsizetype end = text.size();
    while (end > limit && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
        --end;
    text.truncate(end);
}

// A value's text: leading blanks skipped, "..." quoting (a comma, a ';', leading and trailing spaces kept
// inside), C escapes (\n, \", \\, \x41, \101...), UTF-8. Commas outside quotes make it a list: true, and its
// items in `items`.
bool unescapeValue(QByteArrayView raw, QString& text, QStringList& items)
{
    static constexpr char kNamedEscapes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},
                                                {'r', '\r'}, {'t', '\t'}, {'v', '\v'}, {'"', '"'},
                                                {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    const qsizetype size = raw.size();
    // One decoder for the whole value: a byte order mark is dropped at its start only.
    QStringDecoder utf8(QStringDecoder::Utf8);
    bool isList = false;
    bool inQuotes = false;
    bool itemIsQuoted = false;
    qsizetype i = 0;
    // Trailing blanks of an unquoted item are dropped, but not those an escape produced.
    qsizetype keepUpTo = 0;
    auto skipBlanks = [&] {
        while (i < size && (raw[i] == ' ' || raw[i] == '\t'))
            ++i;
        keepUpTo = text.size();
    };
    skipBlanks();
    while (i < size) {
        const char c = raw[i];
        if (c == '\\') {
            ++i;
            if (i >= size)
                break;
            const char e = raw[i++];
            bool named = false;
            for (const auto& escape : kNamedEscapes) {
                if (e == escape[0]) {
                    text += QLatin1Char(escape[1]);
                    named = true;
                    break;
                }
            }
            if (named) {
                keepUpTo = text.size();
                continue;
            }
            if ((e == 'x' && i < size && hexValue(raw[i]) >= 0) || (e >= '0' && e <= '7')) {
                const bool hex = e == 'x';
                char16_t code = hex ? 0 : char16_t(e - '0');
                while (i < size) {
                    const int digit = hex ? hexValue(raw[i]) : (raw[i] >= '0' && raw[i] <= '7' ? raw[i] - '0' : -1);
                    if (digit < 0)
                        break;
                    code = char16_t(code * (hex ? 16 : 8) + digit);
                    ++i;
                }
                text += QChar(code);
            } else if (e == '\n' || e == '\r') {
                // A line that goes on: the break is dropped, with its CR LF or LF CR partner.
                if (i < size && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e)
                    ++i;
            }
            keepUpTo = text.size();
        } else if (c == '"') {
            ++i;
            itemIsQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == ',' && !inQuotes) {
            if (!itemIsQuoted)
                chopTrailingBlanks(text, keepUpTo);
            isList = true;
            items.append(text);
            text.clear();
            itemIsQuoted = false;
            ++i;
            skipBlanks();
        } else {
            qsizetype end = i + 1;
            while (end < size && raw[end] != '\\' && raw[end] != '"' && raw[end] != ',')
                ++end;
            text += utf8.decode(raw.sliced(i, end - i));
            i = end;
        }
    }
    if (!itemIsQuoted)
        chopTrailingBlanks(text, keepUpTo);
    if (isList)
        items.append(text);
    return isList;
}

// What a stored text stands for: "@@..." is a text starting with '@'; "@Variant(...)" and the other typed forms
// are not text.
std::optional<QString> plainText(const QString& stored)
{
    if (!stored.startsWith(u'@'))
        return stored;
    if (stored.startsWith(QLatin1String("@@")))
        return stored.mid(1);
    static const char* const kTypedForms[] = {"@ByteArray(", "@Variant(", "@DateTime(", "@Rect(",
                                              "@Size(",      "@Point(",   "@Invalid("};
    if (stored.endsWith(u')')) {
        for (const char* form : kTypedForms) {
            if (stored.startsWith(QLatin1String(form)))
                return std::nullopt;
        }
    }
    return stored;
}

QVariant valueOf(QByteArrayView raw)
{
    QString text;
    QStringList items;
    if (!unescapeValue(raw, text, items)) {
        if (std::optional<QString> plain = plainText(text))
            return *plain;
        return raw.toByteArray();
    }
    for (QString& item : items) {
        std::optional<QString> plain = plainText(item);
        if (!plain)
            return raw.toByteArray();
        item = *plain;
    }
    return items;
}

// A key as QSettings writes one, but for '/': %2F rather than '\', which would take a following '=' with it.
void appendEscapedKey(const QString& key, QByteArray& out)
{
    for (QChar qc : key) {
        const char16_t c = qc.unicode();
        if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
            c == u'-' || c == u'.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += kHexDigits[c >> 4];
            out += kHexDigits[c & 0xF];
        } else {
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += kHexDigits[(c >> shift) & 0xF];
        }
    }
}

// A text as QSettings writes one: '@' doubled in front; control characters, lone surrogates and byte order marks
// (which a reader drops at the start of a value) escaped, and a hex digit right after such an escape escaped
// too, so that it does not join it; UTF-8 otherwise; quotes around it when it holds ',' ';' '=' or starts or
// ends with a space.
void appendEscapedText(const QString& text, QByteArray& out)
{
    const QString stored = text.startsWith(u'@') ? QLatin1Char('@') + text : text;
    const qsizetype start = out.size();
    bool needsQuotes = false;
    bool escapeNextHexDigit = false;
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const char16_t c = stored[i].unicode();
        if (c == u';' || c == u',' || c == u'=')
            needsQuotes = true;
        if (escapeNextHexDigit && c < 0x80 && hexValue(char(c)) >= 0) {
            out += "\\x" + QByteArray::number(c, 16);
            continue;
        }
        escapeNextHexDigit = false;
        switch (c) {
        case u'\0': out += "\\0"; escapeNextHexDigit = true; break;
        case u'\a': out += "\\a"; break;
        case u'\b': out += "\\b"; break;
        case u'\f': out += "\\f"; break;
        case u'\n': out += "\\n"; break;
        case u'\r': out += "\\r"; break;
        case u'\t': out += "\\t"; break;
        case u'\v': out += "\\v"; break;
        case u'"':
        case u'\\':
            out += '\\';
            out += char(c);
            break;
        default:
            if (QChar::isHighSurrogate(c) && i + 1 < stored.size() && stored[i + 1].isLowSurrogate()) {
                out += QStringView(stored).sliced(i, 2).toUtf8();
                ++i;
            } else if (c <= 0x1F || QChar::isSurrogate(c) || c == 0xFEFF) {
                out += "\\x" + QByteArray::number(c, 16);
                escapeNextHexDigit = true;
            } else {
                out += QStringView(stored).sliced(i, 1).toUtf8();
            }
        }
    }
    if (needsQuotes || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// A kept value goes back only if it reads back as the same one line (one cut short at the end of a file, inside
// quotes or after a backslash, would swallow the next line).
bool readsBackAlone(const QByteArray& raw)
{
    const QByteArray line = "k=" + raw + '\n';
    qsizetype pos = 0;
    const std::optional<IniLine> read = nextLine(line, pos);
    return read && read->text.size() == line.size() - 1 && read->equals == 1;
}

bool appendValue(const QVariant& value, QByteArray& out)
{
    if (value.typeId() == QMetaType::QByteArray) {
        const QByteArray raw = value.toByteArray();
        if (!readsBackAlone(raw))
            return false;
        out += raw;
    } else if (value.typeId() == QMetaType::QStringList) {
        const QStringList items = value.toStringList();
        if (items.isEmpty())
            out += "@Invalid()";
        for (qsizetype i = 0; i < items.size(); ++i) {
            if (i > 0)
                out += ", ";
            appendEscapedText(items[i], out);
        }
    } else {
        appendEscapedText(value.toString(), out);
    }
    return true;
}

} // namespace

bool readIniText(QIODevice& device, QSettings::SettingsMap& map)
{
    const QByteArray bytes = device.readAll();
    QByteArrayView data(bytes);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    QString section;
    qsizetype pos = 0;
    while (const std::optional<IniLine> line = nextLine(data, pos)) {
        if (line->text.startsWith('[')) {
            const qsizetype close = line->text.indexOf(']');
            const QByteArrayView name = line->text.first(close < 0 ? line->text.size() : close).sliced(1).trimmed();
            if (name.compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (name.compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1)) + QLatin1Char('/');
            else
                section = unescapedKey(name) + QLatin1Char('/');
            continue;
        }
        if (line->equals < 0)
            continue;
        map.insert(section + unescapedKey(line->text.first(line->equals).trimmed()),
                   valueOf(line->text.sliced(line->equals + 1)));
    }
    return true;
}

bool writeIniText(QIODevice& device, const QSettings::SettingsMap& map)
{
    // Keys without a section first, under [General], then each section in the map's order.
    QByteArray out;
    QString current;
    bool first = true;
    auto writeSection = [&](bool rootPass) {
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            const qsizetype slash = it.key().indexOf(u'/');
            if ((slash < 0) != rootPass)
                continue;
            const QString section = rootPass ? QString() : it.key().left(slash);
            if (first || section != current) {
                if (!first)
                    out += '\n';
                if (rootPass) {
                    out += "[General]";
                } else {
                    out += section.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0 ? "[%" : "[";
                    appendEscapedKey(section, out);
                    out += ']';
                }
                out += '\n';
                current = section;
                first = false;
            }
            const qsizetype lineStart = out.size();
            appendEscapedKey(it.key().mid(slash + 1), out);
            out += '=';
            if (appendValue(it.value(), out))
                out += '\n';
            else
                out.truncate(lineStart);
        }
    };
    writeSection(true);
    writeSection(false);
    return device.write(out) == out.size();
}

QSettings::Format iniTextFormat()
{
    static const QSettings::Format format = QSettings::registerFormat(QStringLiteral("ini"), readIniText, writeIniText);
    return format;
}

} // namespace peldo
