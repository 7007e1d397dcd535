// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/settings.h"

#include <optional>

namespace peldo {
namespace {

// The stored text cut at its first NUL; nothing when absent or not stored as text.
std::optional<QString> storedText(const SettingsStore& store, const char* name)
{
    const QVariant value = store.value(QLatin1String(name));
    if (!value.isValid() || value.typeId() != QMetaType::QString)
        return std::nullopt;
    QString text = value.toString();
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

QString readName(const SettingsStore& store, const char* name, const char* fallback)
{
    // The name fields are upper-case fields: a stored name shows, and is saved again, in upper case.
    return storedText(store, name).value_or(QLatin1String(fallback)).toUpper();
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

void iniread(Controls& controls, const SettingsStore& store)
{
    controls.setText(Ctl::Edit1, readName(store, kSettingName1, kDefaultName1));
    controls.setText(Ctl::Edit2, readName(store, kSettingName2, kDefaultName2));
    controls.setChecked(Ctl::CheckBox4, readSwitch(store, kSettingSound, true));
}

bool inisauve(const Controls& controls, SettingsStore& store)
{
    store.setText(QLatin1String(kSettingName1), controls.text(Ctl::Edit1));
    store.setText(QLatin1String(kSettingName2), controls.text(Ctl::Edit2));
    store.setText(QLatin1String(kSettingSound),
                  controls.isChecked(Ctl::CheckBox4) ? QStringLiteral("1") : QStringLiteral("0"));
    return store.flush();
}

} // namespace peldo
