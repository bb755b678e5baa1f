#pragma once
// The status item in the menu bar that carries the strip.

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "platform/Accessibility.h"
#include "platform/Drops.h"
#include "platform/Geometry.h"
#include "platform/NavigationKey.h"
#include "platform/Subscription.h"
#include "platform/Surface.h"

namespace orrinet {

class StatusButton {
public:
    virtual ~StatusButton() = default;
    // The button's bounds in its own coordinates (origin at its left edge).
    virtual Rect bounds() const = 0;
    virtual bool hasWindow() const = 0;
    // The button's bounds in screen coordinates; none when it has no window.
    virtual std::optional<Rect> screenRect() const = 0;
    // Shows the content filling the button and sends the pointer events over it to `events`.
    virtual void host(std::shared_ptr<SurfaceContent> content, std::shared_ptr<PointerEventSink> events) = 0;
    virtual void setAcceptsMouseMovedEvents(bool accepts) = 0;
    // The parts of the hosted content, for assistive technologies; frames in the button's bounds.
    virtual void setAccessibleParts(std::shared_ptr<AccessibleParts> parts) = 0;
    // Every key pressed goes to `keys` until releaseKeyboard(), whichever window has the focus;
    // that window keeps it, and gets the keys back on release.
    virtual void takeKeyboard(std::function<void(const KeyPress&)> keys) = 0;
    virtual void releaseKeyboard() = 0;
    // Files dragged over the button go to `target`; a platform without drops ignores it.
    virtual void setDropTarget(std::shared_ptr<DropTarget> target) { (void)target; }
};

class StatusItem {
public:
    virtual ~StatusItem() = default;
    virtual void setAutosaveName(const std::string& name) = 0;
    virtual void setLength(double length) = 0;
    // None when the item has no button.
    virtual StatusButton* button() = 0;
    // Whether the display shows the item now: its window is mapped and nothing covers it (a
    // full-screen window, say). True where the platform cannot tell.
    virtual bool isShownOnScreen() const = 0;
    // The longest the item can be and still be wholly on its screen; unbounded where the
    // platform lays the menu bar out itself.
    virtual double maximumLength() const { return std::numeric_limits<double>::infinity(); }
    // Calls `changed` after maximumLength() changes (its screen was resized); an empty token
    // where it never does.
    virtual Subscription observeMaximumLength(std::function<void()> changed) {
        (void)changed;
        return {};
    }
};

class StatusBar {
public:
    virtual ~StatusBar() = default;
    static constexpr double variableLength = -1;
    virtual std::unique_ptr<StatusItem> statusItemWithLength(double length) = 0;
};

}  // namespace orrinet
