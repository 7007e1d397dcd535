// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "grid/colours.h"
#include "layout/font_role.h"

#include <vector>

namespace peldo::layout {

enum class Kind {
    Picture, Label, ShadowLabel, Animation, Panel, TexturedPanel, Bar, Button,
    Edit, GroupBox, Radio, Check, Spin, List, SortedList, RichText, LetterKeys, Chart,
};

// Bits of `Row::flags`.
inline constexpr unsigned kHidden = 1;
inline constexpr unsigned kChecked = 2;
inline constexpr unsigned kReadOnly = 4;
inline constexpr unsigned kFixedSize = 8; // a shadowed label that does not size itself to its caption
inline constexpr unsigned kCentred = 16;
inline constexpr unsigned kWordWrap = 32;

// Besides the game's colours (grid/colours.h), two stand-ins for the desktop's own.
inline constexpr int kSystem = -1;
inline constexpr int kTooltipBase = -2;

inline constexpr int kWindowWidth = 1024;
inline constexpr int kWindowHeight = 768;
inline constexpr int kListItemHeight = 13;

// One control: where it sits in its parent, what it shows and how. Rows come parents first, and siblings
// from the bottom of the stack to the top.
struct Row {
    const char* name;
    Kind kind;
    const char* parent; // nullptr: the window
    int left, top, width, height;
    const char* caption = ""; // UTF-8
    FontRole font = FontRole::Window;
    int color = kSystem;      // text
    int background = kSystem;
    unsigned flags = 0;
    const char* hint = nullptr;
};

// A spin field's arrows' step. Its limits and its starting value are its option's, which the window knows.
struct SpinRow {
    const char* name;
    int step;
};

struct BarRow {
    const char* name;
    int minimum, maximum, position, border;
};

struct EditRow {
    const char* name;
    int maxTyped;
};

struct ShadowRow {
    const char* name;
    int color; // kSystem: the button-highlight colour
    int size;
};

// The name a screen reader gives a control whose caption does not name it.
struct NameRow {
    const char* name;
    const char* accessibleName; // UTF-8
};

struct TimerRow {
    const char* name;
    int interval; // milliseconds
};

const std::vector<Row>& controls();
const std::vector<SpinRow>& spinFields();
const std::vector<BarRow>& bars();
const std::vector<EditRow>& edits();
const std::vector<ShadowRow>& shadows();
const std::vector<TimerRow>& timers();
const std::vector<NameRow>& accessibleNames();

// One row of the layout by its name; nullptr when there is none.
const Row* findRow(const char* name);

// The keyboard's round, by name; a panel's name stands for its controls, in their row order.
const std::vector<const char*>& tabOrder();

} // namespace peldo::layout
