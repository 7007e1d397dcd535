// SPDX-License-Identifier: GPL-3.0-or-later
// Any settings file, read as the game reads it: names in upper case, at most 15 characters, no control character,
// and every option within its range.
#include "fuzz_support.h"
#include "session/ini_text_format.h"
#include "session/option_settings.h"
#include "session/settings.h"
#include "session/settings_store.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>

namespace {

// The INI store of the game, over a file of the fuzzer's bytes.
class IniStore : public peldo::SettingsStore {
public:
    explicit IniStore(const QString& path) : m_settings(path, peldo::iniTextFormat()) {}
    QVariant value(const QString& name) const override
    {
        return m_settings.value(QLatin1String(peldo::kSettingsSection) + QLatin1Char('/') + name);
    }
    void setText(const QString&, const QString&) override {}
    bool flush() override { return true; }
    QString location() const override { return m_settings.fileName(); }

private:
    QSettings m_settings;
};

} // namespace

// The game reads its settings with its application running.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace peldo;
    const QString path = fuzz::scratchFile("QVLPELDO.ini", QByteArray("[QVLPELDO]\n") + fuzz::input(data, size));
    // QSettings reads a file it has read before only when its size or time changed: each input gets a time of its
    // own, as two inputs of one size can be written within the same millisecond.
    static qint64 seconds = 0;
    QFile file(path);
    file.open(QIODevice::Append);
    file.setFileTime(QDateTime::fromSecsSinceEpoch(++seconds), QFileDevice::FileModificationTime);
    file.close();
    const GameOptions options = readSettings(IniStore(path));
    for (const QString& name : {options.name1, options.name2}) {
        fuzz::require(name.size() <= kMaxNameLength, "a name has at most 15 characters");
        fuzz::require(name == name.toUpper(), "a name is in upper case");
        for (QChar c : name)
            fuzz::require(c.category() != QChar::Other_Control, "a name holds no control character");
    }
    for (const OptionSetting& row : optionSettings()) {
        const int stored = row.stored(options);
        fuzz::require(stored >= row.minimum && stored <= row.maximum, "an option is within its range");
    }

    // What is read is written back, and reads the same: every value, and every line kept as it stood. A second
    // writing gives the same bytes.
    auto write = [](const QSettings::SettingsMap& map) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        fuzz::require(writeIniText(out, map), "what was read can be written");
        return out.data();
    };
    auto read = [](const QByteArray& text) {
        QBuffer in;
        in.setData(text);
        in.open(QIODevice::ReadOnly);
        QSettings::SettingsMap map;
        readIniText(in, map);
        return map;
    };
    const QSettings::SettingsMap first = read(QByteArray("[QVLPELDO]\n") + fuzz::input(data, size));
    const QByteArray written = write(first);
    const QSettings::SettingsMap again = read(written);
    fuzz::require(again == first, "a written file reads back the same");
    fuzz::require(write(again) == written, "a written file is written again the same");
    return 0;
}
