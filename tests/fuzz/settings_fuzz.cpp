// SPDX-License-Identifier: GPL-3.0-or-later
// Any settings file, read as the game reads it: names in upper case, at most 15 characters, no control character.
#include "doubles/fake_controls.h"
#include "fuzz_support.h"
#include "session/settings.h"
#include "session/settings_store.h"

#include <QGuiApplication>
#include <QSettings>

namespace {

// The INI store of the game, over a file of the fuzzer's bytes.
class IniStore : public peldo::SettingsStore {
public:
    explicit IniStore(const QString& path) : m_settings(path, QSettings::IniFormat) {}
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

// The game reads its settings with its application running, and QSettings brings values stored as serialised
// Qt types ("@Variant(...)": a cursor, a picture) back to life through it: without one, a cursor aborts.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace peldo;
    const QString path = fuzz::scratchFile("QVLPELDO.ini", QByteArray("[QVLPELDO]\n") + fuzz::input(data, size));
    const IniStore store(path);
    testing::FakeControls controls;
    iniread(controls, store);
    for (Ctl field : {Ctl::Edit1, Ctl::Edit2}) {
        const QString name = controls.text(field);
        fuzz::require(name.size() <= kMaxNameLength, "a name has at most 15 characters");
        fuzz::require(name == name.toUpper(), "a name is in upper case");
        for (QChar c : name)
            fuzz::require(c.category() != QChar::Other_Control, "a name holds no control character");
    }
    return 0;
}
