// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/settings.h"

#include "session/option_settings.h"
#include "words/code_page.h"

namespace peldo {

// The stored text cut at its first NUL; nothing when absent or not stored as text. The settings file reads a
// bare text holding commas as one text; a store that hands back a list of pieces (a test's) is joined back.
std::optional<QString> storedText(const SettingsStore& store, const char* name)
{
    const QVariant value = store.value(QLatin1String(name));
    QString text;
    if (value.typeId() == QMetaType::QString)
        text = value.toString();
    else if (value.typeId() == QMetaType::QStringList)
        text = value.toStringList().join(QStringLiteral(", "));
    else
        return std::nullopt;
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

namespace {

// A stored name follows the rules of a typed one: upper case, at most kMaxNameLength characters, and no
// control character (a line break in a name would split the result line that records it). A character that the
// results file cannot hold (one the field refuses when typed) shows as the "?" the file would hold: the
// results line on screen is the one on disk.
QString readName(const SettingsStore& store, const char* name, const QString& fallback)
{
    QString text = storedText(store, name).value_or(fallback);
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return decodeCp1252(encodeCp1252(text.toUpper())).left(kMaxNameLength);
}

bool readSwitch(const SettingsStore& store, const char* name, bool fallback)
{
    const std::optional<QString> text = storedText(store, name);
    if (!text)
        return fallback;
    bool isNumber = false;
    const int number = text->toInt(&isNumber, 10);
    return isNumber ? number != 0 : fallback;
}

} // namespace

GameOptions readSettings(const SettingsStore& store, GameOptions base)
{
    // The names and the sound fall back to the panels' defaults, whatever `base` holds.
    const GameOptions defaults;
    base.name1 = readName(store, kSettingName1, defaults.name1);
    base.name2 = readName(store, kSettingName2, defaults.name2);
    base.sound = readSwitch(store, kSettingSound, defaults.sound);
    readStoredOptions(store, base);
    return base;
}

bool writeSettings(const GameOptions& options, SettingsStore& store)
{
    store.setText(QLatin1String(kSettingName1), options.name1);
    store.setText(QLatin1String(kSettingName2), options.name2);
    store.setText(QLatin1String(kSettingSound), options.sound ? QStringLiteral("1") : QStringLiteral("0"));
    writeStoredOptions(options, store);
    return store.flush();
}

} // namespace peldo
