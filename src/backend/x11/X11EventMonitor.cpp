#include "backend/x11/X11EventMonitor.h"

#include <QCursor>
#include <QGuiApplication>
#include <algorithm>
#include <chrono>

#include "backend/qt/CoreCoordinates.h"
#include "backend/x11/X11Support.h"
#include "backend/x11/XInput.h"

namespace orrinet {

namespace {
// As the overlay's frames: a little under a 60 Hz frame, so that moves at that rate each come
// through on their own wake-up rather than on a timer's.
constexpr auto shortestGap = std::chrono::milliseconds(14);
}

X11EventMonitor::X11EventMonitor(Clock& clock, x11::OwnConnection& connection)
    : clock_(clock),
      connection_(connection),
      handlers_(std::make_shared<Handlers>()),
      windowHandlers_(std::make_shared<WindowHandlers>()),
      pacer_(clock, shortestGap, FramePacer::WhenDue::now, [this] { deliver(); }),
      deliverAfterEvents_(std::make_shared<x11::OwnConnection::Work>([this] { pacer_.request(); })) {
    xcb_connection_t* c = connection_.get();
    if (!c) return;
    // Raw events on the root window need XInput 2.0 or later, announced on this connection.
    if (x11::xi::queryVersion(c, 2, 2).major < 2) return;
    xiOpcode_ = x11::xi::majorOpcode(c);
    // Watched for good: a handler may end its monitor while raw motion is being delivered.
    events_ = connection_.watch([this](const xcb_generic_event_t& event) {
        if ((event.response_type & 0x7f) != XCB_GE_GENERIC) return;
        const auto& ge = reinterpret_cast<const xcb_ge_generic_event_t&>(event);
        if (ge.extension != xiOpcode_) return;
        if (ge.event_type == XCB_INPUT_RAW_MOTION && !handlers_->empty()) rawMotion();
        if (ge.event_type == XCB_INPUT_RAW_BUTTON_PRESS && pressed_) {
            auto pressed = pressed_;  // it may end its own subscription
            (*pressed)();
        }
        if (ge.event_type == XCB_INPUT_MOTION) {
            const auto& motion = reinterpret_cast<const xcb_input_motion_event_t&>(event);
            const qreal scale = 65536.0 * qGuiApp->devicePixelRatio();  // 16.16 fixed point, device pixels
            knownPointer_ = x11::toCore(QPointF(motion.root_x / scale, motion.root_y / scale));
            auto it = windowHandlers_->find(motion.event);
            if (it == windowHandlers_->end()) return;
            auto handler = it->second;
            (*handler)(QPointF(motion.event_x / scale, motion.event_y / scale));
        }
    });
}

X11EventMonitor::~X11EventMonitor() {
    if (!handlers_->empty()) selectRawMotion(false);
}

Subscription X11EventMonitor::addGlobalMouseMovedMonitor(std::function<void(Point)> handler) {
    if (!xiOpcode_ || !handler) return {};
    auto entry = std::make_shared<std::function<void(Point)>>(std::move(handler));
    if (handlers_->empty()) selectRawMotion(true);
    handlers_->push_back(entry);
    std::weak_ptr<Handlers> list = handlers_;
    std::weak_ptr<std::function<void(Point)>> weakEntry = entry;
    return Subscription([this, list, weakEntry] {
        auto l = list.lock();
        auto e = weakEntry.lock();
        if (!l || !e) return;
        std::erase(*l, e);
        if (l->empty()) selectRawMotion(false);
    });
}

Subscription X11EventMonitor::addWindowMotionHandler(std::uint32_t window, std::function<void(QPointF)> handler) {
    if (!xiOpcode_ || !handler || !window) return {};
    (*windowHandlers_)[window] = std::make_shared<std::function<void(QPointF)>>(std::move(handler));
    selectWindowMotion(window, true);
    std::weak_ptr<WindowHandlers> weak = windowHandlers_;
    return Subscription([this, weak, window] {
        auto handlers = weak.lock();
        if (!handlers || !handlers->erase(window)) return;
        selectWindowMotion(window, false);
    });
}

// Selects `events` of every master device on `window` for this connection, in place of what it
// selected before; a window already gone is of no interest.
void X11EventMonitor::selectEvents(std::uint32_t window, std::uint32_t events) {
    xcb_connection_t* c = connection_.get();
    const x11::xi::EventMask mask{XCB_INPUT_DEVICE_ALL_MASTER, {events}};
    x11::xi::selectEvents(c, window, {&mask, 1});
    xcb_flush(c);
}

void X11EventMonitor::selectWindowMotion(std::uint32_t window, bool on) {
    selectEvents(window, on ? std::uint32_t(XCB_INPUT_XI_EVENT_MASK_MOTION) : 0u);
}

void X11EventMonitor::selectRawMotion(bool on) {
    if (!connection_.get() || !xiOpcode_) return;
    rawMotionSelected_ = on;
    selectRootEvents();
    if (!on) pacer_.cancel();
}

void X11EventMonitor::selectRootEvents() {
    std::uint32_t events = 0;
    if (rawMotionSelected_) events |= XCB_INPUT_XI_EVENT_MASK_RAW_MOTION;
    if (pressed_) events |= XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS;
    selectEvents(connection_.screen()->root, events);
}

Subscription X11EventMonitor::onAnyButtonPress(std::function<void()> pressed) {
    if (!xiOpcode_ || !pressed) return {};
    auto entry = std::make_shared<std::function<void()>>(std::move(pressed));
    pressed_ = entry;
    selectRootEvents();
    std::weak_ptr<std::function<void()>> weak = entry;
    return Subscription([this, weak] {
        auto e = weak.lock();
        if (!e || pressed_ != e) return;
        pressed_.reset();
        selectRootEvents();
    });
}

// Raw motion comes at the device's rate: one delivery per frame is plenty. The server sends the
// raw event of a move before the motion event of a window we watch, if it is over one: after the
// events read with it, the position may be known without asking.
void X11EventMonitor::rawMotion() {
    knownPointer_.reset();
    if (!connection_.afterEvents(deliverAfterEvents_)) pacer_.request();
}

// Asked on the connection the motion came on, so the answer needs no other thread.
Point X11EventMonitor::pointer() const {
    xcb_connection_t* c = connection_.get();
    x11::Reply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, connection_.screen()->root), nullptr));
    if (!reply) return x11::toCore(QPointF(QCursor::pos()));
    const qreal ratio = qGuiApp->devicePixelRatio();
    return x11::toCore(QPointF(reply->root_x / ratio, reply->root_y / ratio));
}

void X11EventMonitor::deliver() {
    pacer_.framed(clock_.now());
    // Reading the pointer is a round trip to the server: once per delivery at most, and none when
    // a motion event told where it is since it last moved.
    const Point at = knownPointer_ ? *knownPointer_ : pointer();
    auto snapshot = *handlers_;
    for (const auto& handler : snapshot)
        if (std::find(handlers_->begin(), handlers_->end(), handler) != handlers_->end()) (*handler)(at);
}

}  // namespace orrinet
