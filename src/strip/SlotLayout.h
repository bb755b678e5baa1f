#pragma once
// Where every slot of the strip sits: one pure function from the pinned and running lists and
// the settings to the slots in order, their frames and the strip's length. The status item's
// length, the hit tests of clicks and right-clicks, and both copies of the strip (the flat bar
// and the floating overlay) all read it.
//
// Coordinates are the strip's own points: x from the bar's left edge, y down from its top.
//
// The strip never grows past the room the screen gives it: its icons shrink first, down to
// smallestIconSize; when even that is too wide, the strip ends at the room's edge and its last
// slot becomes the overflow slot, whose menu offers every slot that did not fit.

#include <limits>
#include <string_view>
#include <vector>

#include "model/DockApp.h"
#include "platform/Geometry.h"

namespace orrinet {

class StripSettings;

// The Downloads slot's identifier (an application's is its bundle identifier).
inline constexpr std::string_view downloadsSlotID = "downloads";
inline constexpr std::string_view overflowSlotID = "overflow";
// Icons shrink to fit down to this size, the smallest the settings allow.
inline constexpr double smallestIconSize = 14;

struct SlotMetrics {
    double iconSize = 22;
    double spacing = 12;
    bool showDownloads = true;
    double barHeight = 24;
    double maxLength = std::numeric_limits<double>::infinity();  // the room the strip may take

    static SlotMetrics of(const StripSettings& settings, double barHeight,
                          double maxLength = std::numeric_limits<double>::infinity());
};

struct Slot {
    enum class Kind { add, app, downloads, overflow };
    Kind kind = Kind::app;
    int group = 0;                  // 0 pinned (or the add button), 1 running, 2 Downloads
    const DockApp* app = nullptr;   // Kind::app: the record in the lists the layout was made from
    std::string_view id;            // the application's id, downloadsSlotID, overflowSlotID, or empty
                                    // for the add button
    double centre = 0;
    Rect frame;                     // the icon's square, centred in the bar's height
};

struct SlotLayout {
    std::vector<Slot> slots;     // left to right; an empty pinned group shows the add button
    std::vector<Slot> overflow;  // the slots that did not fit, in order: the overflow slot's menu
    double length = 0;           // the status item's length
    SlotMetrics metrics;         // as laid out: iconSize is the shrunk size where icons shrank
};

// The slots of `pinned`, then `running` (the running apps that are not pinned), then Downloads.
// The result points into both lists: use it before either changes.
SlotLayout layoutSlots(const std::vector<DockApp>& pinned, const std::vector<DockApp>& running,
                       const SlotMetrics& metrics);
// The same into `layout`, reusing its storage: what a pointer move or a frame calls, so that
// neither allocates.
void layoutSlots(const std::vector<DockApp>& pinned, const std::vector<DockApp>& running, const SlotMetrics& metrics,
                 SlotLayout& layout);

// The centre of pinned slot `index` under `metrics` (as laid out: the shrunk size where icons shrank).
double pinnedSlotCentre(const SlotMetrics& metrics, std::size_t index);

// How far from a slot a point still hits it: a click must land on the icon itself (within the
// bar's height); a right-click anywhere in the slot's cell, half the spacing either side.
enum class Reach { icon, cell };

// The slot at `p`; on the border between two slots the left one answers. Null for none.
const Slot* slotAt(const SlotLayout& layout, Point p, Reach reach);

}  // namespace orrinet
