// SPDX-License-Identifier: GPL-3.0-or-later
// Any settings file, read as the game reads it: names in upper case, at most 15 characters, no control character.
#include "doubles/fake_controls.h"
#include "fuzz_support.h"
#include "session/ini_text_format.h"
#include "session/settings.h"
#include "session/settings_store.h"

#include <QBuffer>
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

    // What is read is written back so that it reads the same.
    QBuffer in;
    in.setData(QByteArray("[QVLPELDO]\n") + fuzz::input(data, size));
    in.open(QIODevice::ReadOnly);
    QSettings::SettingsMap read;
    readIniText(in, read);
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    writeIniText(out, read);
    out.close();
    out.open(QIODevice::ReadOnly);
    QSettings::SettingsMap again;
    readIniText(out, again);
    // Text always comes back; a kept value may be left out, when the end of the file cut it short.
    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        if (again.contains(it.key()))
            fuzz::require(again.value(it.key()) == it.value(), "a written value reads back the same");
        else
            fuzz::require(it.value().typeId() == QMetaType::QByteArray, "a text value is written");
    }
    fuzz::require(again.size() <= read.size(), "nothing is added");
    return 0;
}
