// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QSettings>

namespace peldo {

// The settings file's format: the INI text that every earlier release wrote through QSettings, for the game's own
// names and values, read and written by our own code and registered with QSettings (which keeps the file, its lock
// and its atomic save). QSettings's own INI reader brings values stored as serialised Qt types ("@Variant(...)",
// "@ByteArray(...)", "@Rect(...)"...) back to life, so that a file's bytes drive the decoding of any Qt type: under
// the fuzzer, one such file took the process past 2 GB. This one never decodes them.
//
// What it reads, one line at a time (LF or CR LF, a UTF-8 byte order mark at the start skipped):
// - a heading "[Name]", the name of letters, digits, '_', '-' or '.'; "[General]" (any case) is the root;
// - "name=value" under such a heading, the name as above, blanks around either part skipped, where the value is
//   one text as QSettings writes one: bare, or whole in "quotes" (then ',' ';' '=' and spaces may stand inside);
//   C escapes (\n, \", \\, \xE9, \x153, \101...); UTF-8; "@@" for a leading '@'; "@String(...)" (a text holding
//   a NUL) for the text inside. A bare text holding commas ("ANNE, PAUL") is one text, commas and all, unless a
//   piece after a comma starts with '@'. It reads as a QString.
// - a "name=value" line whose value is anything else (a serialised type, a bare ';', an unknown escape, a quote
//   left open, bytes that are not UTF-8...) keeps its value as the bytes that stood there (a QByteArray), never
//   decoded; a setting of that name replaces it, else it is written back as it stood;
// - blank lines are skipped. Every other line (a comment, a line without '=', a name with other characters), and
//   every line of a section whose heading is not as above, is kept as it stood and written back after the values,
//   under its section's heading.
//
// The format as registered with QSettings (extension "ini"), for a QSettings object over the settings file.
QSettings::Format iniTextFormat();

// Reads the values and keeps the lines it does not understand, as above; never fails.
bool readIniText(QIODevice& device, QSettings::SettingsMap& map);
// Writes texts as QSettings writes them, so that an earlier release still reads them, each section under its
// heading (the root's as "[General]", first), then the kept lines. Fails, writing nothing, for a name it could not
// write as it stands, or a value that is neither a QString nor a kept one.
bool writeIniText(QIODevice& device, const QSettings::SettingsMap& map);

} // namespace peldo
