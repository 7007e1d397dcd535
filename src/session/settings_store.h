// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

namespace peldo {

// Where the settings live: the key path, its section and the value names. A store without a
// registry keeps the same names (the INI store: organisation "QUILVANE", file and section "QVLPELDO").
inline constexpr char kSettingsKeyPath[] = "SOFTWARE\\QUILVANE";
inline constexpr char kSettingsSection[] = "QVLPELDO";
inline constexpr char kSettingName1[] = "NOM1";
inline constexpr char kSettingName2[] = "NOM2";
inline constexpr char kSettingSound[] = "Son";

// The key path without its root part, "QUILVANE": the name of the settings' folder, and of the player's
// data folder.
inline QString settingsFolderName()
{
    const QString path = QLatin1String(kSettingsKeyPath);
    return path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
}

// The player's settings between runs: named values of the section.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // The stored value as the store holds it (text, number, list...); invalid when absent.
    virtual QVariant value(const QString& name) const = 0;
    virtual void setText(const QString& name, const QString& text) = 0;
    // Puts the values set so far on disk; false when the store cannot be written.
    virtual bool flush() = 0;
    // Where the store lives, to name it in a message.
    virtual QString location() const = 0;
};

} // namespace peldo
