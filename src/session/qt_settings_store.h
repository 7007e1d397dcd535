// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/settings_store.h"

#include <QSettings>

namespace peldo {

// The settings in an INI file in the player's configuration folder: QUILVANE/QVLPELDO.ini, whose section
// [QVLPELDO] holds NOM1, NOM2 and Son as text (session/ini_text_format.h: values are never decoded as
// serialised Qt types). The organisation "QUILVANE" stands for the key path "SOFTWARE\QUILVANE" (the user's
// configuration folder plays the part of its root).
class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();
    // A store in a given file, for tests.
    explicit QtSettingsStore(const QString& iniPath);

    QVariant value(const QString& name) const override;
    void setText(const QString& name, const QString& text) override;
    bool flush() override;
    QString location() const override { return m_settings.fileName(); }

private:
    static QString key(const QString& name);

    QSettings m_settings;
};

} // namespace peldo
