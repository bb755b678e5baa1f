#pragma once
// What a strip surface draws, as plain records in the surface's own points (x from its left
// edge, y down from its top edge). Backends paint these and decide nothing.

#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Image.h"

namespace orrinet {

struct IconRecord {
    std::string id;       // slot identifier: bundle identifier or "downloads"
    Image icon;
    Rect frame;           // where the icon is drawn, already magnified and shifted
    double opacity = 1;   // launch pulse and visibility
    bool sharp = true;    // draw from the pixel-exact raster (the flat copy at scale 1)
    double pressScale = 1;       // 0.85 while pressed
    double brightness = 0;       // -0.25 while pressed
};

struct MarkRecord {
    Rect frame;  // a capsule
    double opacity = 0;
};

struct SeparatorRecord {
    Rect frame;  // a capsule
    double opacity = 0;
};

struct AddButtonRecord {
    Rect frame;
    double opacity = 1;
    double pressScale = 1;
    double brightness = 0;
};

struct DisplayList {
    std::vector<AddButtonRecord> addButtons;
    std::vector<SeparatorRecord> separators;
    std::vector<IconRecord> icons;
    std::vector<MarkRecord> marks;
};

}  // namespace orrinet
