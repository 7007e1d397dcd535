// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "session/settings_store.h"

#include <QHash>
#include <QStringList>

namespace peldo::testing {

// The settings as a table of stored values; reads and writes are logged in order.
class FakeSettingsStore : public SettingsStore {
public:
    QVariant value(const QString& name) const override
    {
        log.append(QStringLiteral("read ") + name);
        return values.value(name);
    }
    void setText(const QString& name, const QString& text) override
    {
        log.append(QStringLiteral("write ") + name);
        values[name] = text;
    }
    bool flush() override
    {
        ++flushes;
        return writable;
    }
    QString location() const override { return QStringLiteral("/settings/QUILVANE/QVLPELDO.ini"); }

    QHash<QString, QVariant> values;
    bool writable = true;
    int flushes = 0;
    mutable QStringList log;
};

// "read " or "write " before the name of every remembered option, in the table's order.
QStringList optionLog(const char* verb);

} // namespace peldo::testing
