#pragma once
// What a strip surface draws, as plain records in the surface's own points (x from its left
// edge, y down from its top edge), painted in order. Every transform (magnification, press look,
// insertion and removal) is already applied: backends paint these and decide nothing.

#include <string>
#include <variant>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Image.h"

namespace orrinet {

// A capsule (rounded ends) filled with the foreground colour, or the accent colour.
struct CapsuleRecord {
    Rect frame;
    double opacity = 0;
    double brightness = 0;  // added to each colour channel, -0.25 while pressed
    bool accent = false;    // the frontmost app's mark
};

// The "add" symbol of an empty pinned group: a circled plus in the foreground colour.
struct AddButtonRecord {
    Rect frame;  // the symbol's square
    double opacity = 1;
    double brightness = 0;
};

struct SeparatorRecord {
    CapsuleRecord capsule;
};

// What an app asks to show on its icon, drawn over it: a count in a pill in the attention colour
// with light text, or without text a dot in that colour (the app asks for attention).
struct BadgeRecord {
    Rect frame;
    std::string text;  // empty: a dot
    double opacity = 0;
};

// A progress bar across the icon's lower part: a dark trough, filled from the left in the
// desktop's highlight colour.
struct ProgressRecord {
    Rect frame;
    double fraction = 0;
    double opacity = 0;
};

// One application slot or the Downloads slot: its icon, then its mark, progress and badge.
struct SlotRecord {
    enum class Kind { app, downloads };
    Kind kind = Kind::app;
    std::string id;  // bundle identifier, or "downloads"
    double centerX = 0;  // the slot's unmagnified centre in the strip's own space
    double scale = 1;    // magnification
    bool isLaunching = false;
    bool pressed = false;  // the press look is on (or on its way)
    bool focused = false;  // has the keyboard focus: drawn with a ring

    Image icon;
    Rect iconFrame;
    double iconOpacity = 1;
    double brightness = 0;
    // Draw from a raster of `rasterPoints` x `rasterPoints` points at the display's pixel size;
    // `sharp` asks for it drawn 1:1 on the pixel grid wherever `iconFrame` has that very size.
    bool sharp = true;
    double rasterPoints = 0;
    CapsuleRecord mark;
    ProgressRecord progress;
    BadgeRecord badge;
};

// The overlay's copy of a magnified slot hides the bar's own copy of it there: what lies under
// `frame` is painted over with the bar's background, so that where the magnified icon is clear it
// shows the bar, not the smaller icon it grew from. Covers come first in a list.
struct CoverRecord {
    Rect frame;
    double opacity = 0;
};

using DisplayRecord = std::variant<AddButtonRecord, SeparatorRecord, SlotRecord, CoverRecord>;

struct DisplayList {
    std::vector<DisplayRecord> records;
};

}  // namespace orrinet
