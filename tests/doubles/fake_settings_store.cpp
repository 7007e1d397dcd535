// SPDX-License-Identifier: GPL-3.0-or-later
#include "doubles/fake_settings_store.h"

#include "session/option_settings.h"

namespace peldo::testing {

// Builds the log that one pass over optionSettings() would leave, one entry per row in table
// order. For example, the verb "read " gives "read " followed by each key.
QStringList optionLog(const char* verb)
{
    QStringList log;
    for (const OptionSetting& row : optionSettings())
        log.append(QLatin1String(verb) + QLatin1String(row.key));
    return log;
}

} // namespace peldo::testing
