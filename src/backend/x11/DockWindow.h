#pragma once
// The X11 side of the bar's window: what the window manager is told of it (a dock on every
// desktop that reserves its span of the top edge), the pointer moves read for it on Orrinet's own
// connection, whether it can be seen, and where other clients' panels reserve the top edge. The
// bar's widget drives it by window id, so no file sees both xcb and Qt Widgets.

#include <QPointF>
#include <QRect>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/Subscription.h"

namespace orrinet {

class X11EventMonitor;

namespace x11 {

class TopStruts;
struct Display;

class DockWindow {
public:
    // `display` is Qt's, whose windows these are; it outlives this.
    DockWindow(const Display& display, X11EventMonitor& events);
    ~DockWindow();
    DockWindow(const DockWindow&) = delete;
    DockWindow& operator=(const DockWindow&) = delete;

    // Type, strut over `geometry` (logical pixels at `ratio`) and desktop go on `window` before it
    // maps, and again whenever Qt recreates it; its pointer moves go to `moved` from then on.
    void describe(std::uint32_t window, QRect geometry, double ratio, std::function<void(QPointF)> moved);

    // Whether `window` can be seen now (see WindowVisibility.h). A window not created yet (0) counts
    // as shown only where there is no X connection to ask.
    bool shown(std::uint32_t window) const;

    // Every pointer button pressed anywhere, while the subscription lasts.
    Subscription onAnyButtonPress(std::function<void()> pressed);

    // Takes other clients' top reservations from `panels`; `changed` runs when they change.
    void watchPanels(TopStruts& panels, std::function<void()> changed);
    // The lowest of them over root columns [left, right] within the screen's rows, as
    // TopStruts::lowestOver(); none before watchPanels().
    std::optional<std::uint32_t> lowestPanelOver(std::int64_t left, std::int64_t right, std::int64_t screenTop,
                                                 std::int64_t screenBottom) const;

private:
    const Display& display_;
    X11EventMonitor& events_;
    Subscription moves_;
    std::uint32_t movesWindow_ = 0;  // the window `moves_` reads
    TopStruts* panels_ = nullptr;
    Subscription panelsChanged_;
};

}  // namespace x11
}  // namespace orrinet
