#pragma once
// Opening applications from the strip, with their launch marks: a click on a slot (the press,
// strip/PressState, decides which), the global hot keys Control+Option+1..9, and pinned app n by
// number for the command line. A click on a slot that is no application asks the strip's other
// pieces through `Links`.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/DockModel.h"
#include "platform/Platform.h"
#include "strip/LaunchMarks.h"
#include "strip/PressState.h"
#include "strip/SlotDrag.h"
#include "strip/SlotLayout.h"

namespace orrinet {

class StripActivation : public std::enable_shared_from_this<StripActivation> {
public:
    struct Links {
        std::function<const SlotLayout&()> slots;  // the slots as they are now
        std::function<void()> openSettings;
        std::function<void(Point)> showDownloadsMenu, showOverflowMenu;
        std::function<void()> focusStrip;  // Control+Option+0
    };
    StripActivation(const Platform& platform, DockModel& dock, LaunchMarks& launches, PressState& press, DragState& drag,
                    Links links);

    // Opens (or brings forward) the application; one that is not running gets a launch mark.
    void openApp(const DockApp& app);
    // Pinned app n, counted from 0; nothing past the ends, and false there.
    bool openPinnedApp(long index);
    // A left press, move or release over the flat strip, in its own points: a click, or a drag
    // of a slot, whose release moves, pins or unpins it.
    void pointerOverStrip(const PointerEvent& event);
    // A click on `slot` at `where`, in the strip's points.
    void activate(const Slot& slot, Point where);
    // Installs the hot key handler and grabs the keys (one a failed grab leaves out).
    void registerHotKeys();

private:
    void hotKeyPressed(HotKeyID id);
    void drop(const DragEnd& end);

    const Platform& platform_;
    DockModel& dock_;
    LaunchMarks& launches_;
    PressState& press_;
    DragState& drag_;
    Links links_;
    Subscription hotKeyHandler_;
    std::vector<std::unique_ptr<HotKeyRegistration>> hotKeys_;
};

}  // namespace orrinet
