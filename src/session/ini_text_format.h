// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QSettings>

namespace peldo {

// The settings file's format: the INI text of QSettings::IniFormat, which every earlier release wrote, read and
// written by our own code. QSettings's own INI reader brings values stored as serialised Qt types
// ("@Variant(...)", "@ByteArray(...)", "@Rect(...)"...) back to life, so that a file's bytes drive the decoding
// of any Qt type (pens, brushes, pictures, cursors...): under the fuzzer, one such file took the process past
// 2 GB. Here a value is read as text, as QSettings gives text: a QString, or a QStringList for a
// bare list of texts ("ANNE, PAUL"). Any other value is kept as the bytes that stood in the file (a QByteArray),
// never decoded, and written back as it stood.
//
// The format as registered with QSettings (extension "ini"), for a QSettings object over the settings file.
QSettings::Format iniTextFormat();

// Reads as many values as the text holds, as QSettings::IniFormat does; never fails.
bool readIniText(QIODevice& device, QSettings::SettingsMap& map);
// Writes the values as QSettings::IniFormat writes text, so that an earlier release still reads them.
bool writeIniText(QIODevice& device, const QSettings::SettingsMap& map);

} // namespace peldo
