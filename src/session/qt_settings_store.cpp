// SPDX-License-Identifier: GPL-3.0-or-later
#include "session/qt_settings_store.h"

#include "session/ini_text_format.h"

namespace peldo {

QtSettingsStore::QtSettingsStore()
    : m_settings(iniTextFormat(), QSettings::UserScope, settingsFolderName(), QLatin1String(kSettingsSection))
{
}

QtSettingsStore::QtSettingsStore(const QString& iniPath) : m_settings(iniPath, iniTextFormat()) {}

QString QtSettingsStore::key(const QString& name)
{
    return QLatin1String(kSettingsSection) + QLatin1Char('/') + name;
}

QVariant QtSettingsStore::value(const QString& name) const
{
    return m_settings.value(key(name));
}

void QtSettingsStore::setText(const QString& name, const QString& text)
{
    m_settings.setValue(key(name), text);
}

bool QtSettingsStore::flush()
{
    m_settings.sync();
    // A file that was malformed when read is rewritten whole; only a failed write counts.
    return m_settings.status() != QSettings::AccessError;
}

} // namespace peldo
