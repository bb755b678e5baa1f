#pragma once
// The global pointer-move monitor. Moves anywhere on the display come
// as XInput2 raw motion on the root window, selected only while a handler is installed, and reach
// the handler at most once per 14 ms. Raw motion comes in at the device's rate, so it is read on
// Orrinet's own connection, on the main thread.

#include <QObject>
#include <QPointF>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "backend/qt/FramePacer.h"
#include "backend/x11/OwnConnection.h"
#include "platform/Events.h"
#include "platform/Time.h"

namespace orrinet {

class X11EventMonitor : public EventMonitor {
public:
    X11EventMonitor(Clock& clock, x11::OwnConnection& connection);
    ~X11EventMonitor() override;

    Subscription addGlobalMouseMovedMonitor(std::function<void(Point)> handler) override;

    // Pointer moves over `window`, and anywhere while a button is held on it, in the window's
    // logical pixels, read on this monitor's connection: for a window of Qt's whose own motion
    // events are turned off.
    Subscription addWindowMotionHandler(std::uint32_t window, std::function<void(QPointF)> handler);

    // Every pointer button pressed anywhere on the display, whoever gets the click, while the
    // subscription lasts: raw button presses on the root window. One subscriber at a time.
    Subscription onAnyButtonPress(std::function<void()> pressed);

private:
    void selectRawMotion(bool on);
    // The root window's raw events: motion while a monitor runs, presses while one is watched.
    void selectRootEvents();
    void selectWindowMotion(std::uint32_t window, bool on);
    void selectEvents(std::uint32_t window, std::uint32_t events);
    void rawMotion();
    void deliver();

    Point pointer() const;

    Clock& clock_;
    x11::OwnConnection& connection_;
    std::uint8_t xiOpcode_ = 0;
    using Handlers = std::vector<std::shared_ptr<std::function<void(Point)>>>;
    std::shared_ptr<Handlers> handlers_;
    using WindowHandlers = std::map<std::uint32_t, std::shared_ptr<std::function<void(QPointF)>>>;
    std::shared_ptr<WindowHandlers> windowHandlers_;
    std::shared_ptr<x11::OwnConnection::Handler> events_;
    FramePacer pacer_;
    std::shared_ptr<x11::OwnConnection::Work> deliverAfterEvents_;
    std::optional<Point> knownPointer_;  // from the motion event that followed the latest raw one
    std::shared_ptr<std::function<void()>> pressed_;
    bool rawMotionSelected_ = false;
};

}  // namespace orrinet
