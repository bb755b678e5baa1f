#pragma once
// The strip as drawn: the flat copy in the status item's button (every icon at its normal size,
// taking the clicks) and the floating copy in the overlay (only the magnified icons, larger).
// Both lay out the same slots at the same centres; the records of the flat copy are in the
// button's points, those of the floating copy in the overlay panel's points, where the row
// starts s points from the left edge in a band as high as the bar at the top.
//
// Everything shown is recomputed from the observed objects, at the slots strip/SlotLayout gives;
// the only state kept is the animation of each slot (keyed by slot identifier), advanced by the
// `now` handed in. The views take no input: the controller feeds presses to the press state.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "model/DockModel.h"
#include "model/StripSettings.h"
#include "platform/Surface.h"
#include "strip/Animation.h"
#include "strip/PressStyle.h"
#include "strip/SlotDrag.h"
#include "strip/SlotLayout.h"
#include "strip/StatusIcon.h"
#include "strip/StripHost.h"

namespace orrinet {

class StatusStripView : public SurfaceContent {
public:
    static constexpr Spring magnificationSpring{0.22, 0.8};  // follows the pointer
    static constexpr Spring slotsSpring{0.3, 0.8};          // insertions, removals, moves
    static constexpr double separatorOpacity = 0.25;
    static constexpr double insertedScale = 0.5;
    static constexpr double detachedOpacity = 0.5;  // a slot dragged off the strip
    static constexpr double refusingOpacity = 0.35;  // a slot that would not take the files dragged over it

    StatusStripView(std::weak_ptr<const StripHost> host, std::shared_ptr<DockModel> dock,
                    std::shared_ptr<StripSettings> settings, bool floating);

    void setInvalidate(std::function<void()> invalidate) override;
    DisplayList displayList(TimePoint now) override;
    bool isAnimating(TimePoint now) const override;

    bool floating() const { return floating_; }

private:
    using Kind = Slot::Kind;
    // One slot's animations, kept while it is shown or fading out.
    struct SlotState {
        Kind kind = Kind::app;
        SpringValue centre, scale, visible, appear, press, dim;
        TweenValue markWidth, markOpacity;
        LaunchPulse pulse;
        bool removing = false;
        Image icon;
        bool isLaunching = false;
        bool isPressed = false;
        bool isActive = false;
        AppBadge badge;
        bool isAnimating(TimePoint now) const;
        void settle(TimePoint now);
    };
    struct Separator {
        SpringValue centre;
        bool shown = false;
    };
    struct Changes {
        std::optional<Spring> move;   // slot centres; none: jump
        std::optional<Spring> scale;  // magnification and visibility; none: jump
    };
    // The slot as it should look now.
    StatusIcon iconFor(const StripHost& host, const Slot& slot) const;
    void updateSlot(SlotState& state, Kind kind, const StatusIcon& icon, double centre, const Changes& changes,
                    bool isNew, TimePoint now);
    SlotRecord slotRecord(const std::string& id, const SlotState& state, double originX, double s, double m, double top,
                          TimePoint now) const;
    // Puts a cover first in `list` under each slot it shows: the overlay's copy only.
    void addCovers(DisplayList& list, double originX, double g, double bar, TimePoint now) const;
    void invalidate() const;
    // Whether the overlay shows the keyboard-focused slot magnified with the pointer at `mouseX`;
    // false in the overlay.
    bool overlayMagnifiesFocus(const StripHost& host, std::optional<double> mouseX) const;

    std::weak_ptr<const StripHost> host_;
    std::shared_ptr<DockModel> dock_;
    std::shared_ptr<StripSettings> settings_;
    bool floating_;

    std::function<void()> invalidate_;
    std::vector<Subscription> subscriptions_;

    // What the last render saw, to tell which animation a change takes.
    bool rendered_ = false;
    std::vector<std::string> lastIDs_;
    std::optional<double> lastMouseX_;
    std::optional<std::string> lastDragged_;
    std::optional<DragPreview> dragPreview_;  // the lists the layout points into while a slot is dragged
    bool ringUnderOverlay_ = false;  // the flat copy left the focus ring to the overlay

    // Looked up by the layout's identifiers without copying them.
    struct IDHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view id) const { return std::hash<std::string_view>{}(id); }
    };
    std::unordered_map<std::string, SlotState, IDHash, std::equal_to<>> slots_;
    std::vector<std::string> removing_;  // fading out, in the order they left
    SlotLayout layout_;                  // reused by every frame
    Separator runningSeparator_, downloadsSeparator_;
};

}  // namespace orrinet
