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

// A capsule (rounded ends) filled with the foreground colour.
struct CapsuleRecord {
    Rect frame;
    double opacity = 0;
    double brightness = 0;  // added to each colour channel, -0.25 while pressed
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

// One application slot or the Downloads slot: its icon, then its mark.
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
};

using DisplayRecord = std::variant<AddButtonRecord, SeparatorRecord, SlotRecord>;

struct DisplayList {
    std::vector<DisplayRecord> records;
};

}  // namespace orrinet
