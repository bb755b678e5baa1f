/*
 * Shows the overlay through a Qt widget and keeps the window's bounding shape in step with what
 * that widget draws. Each frame's display list comes in through a callback, is kept as the last
 * list and may become a shape request. A new native window or a compositor switch hands over no
 * list, so both reshape from the kept one. The region last set is remembered too, so that an
 * unchanged one is not sent again.
 */
#include "backend/x11/X11Panel.h"

#include <xcb/shape.h>

#include <QEvent>
#include <cmath>

#include "backend/x11/CoreCoordinates.h"
#include "backend/x11/StripPainter.h"
#include "backend/x11/SurfaceWidget.h"
#include "backend/x11/X11Support.h"

namespace orrinet {

namespace {

class WinIdWatcher : public QObject {
public:
    WinIdWatcher(QObject* parent, std::function<void()> changed) : QObject(parent), changed_(std::move(changed)) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WinIdChange) changed_();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> changed_;
};

}  // namespace

X11Panel::X11Panel(Clock& clock, SharpIcons& icons, Rect contentRect)
    : widget_(std::make_unique<SurfaceWidget>(clock)), frame_(contentRect) {
    widget_->setIcons(&icons);
    widget_->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                            Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput);
    widget_->setAttribute(Qt::WA_TranslucentBackground);
    widget_->setAttribute(Qt::WA_ShowWithoutActivating);
    widget_->setAttribute(Qt::WA_X11DoNotAcceptFocus);
    widget_->setGeometry(x11::fromCore(frame_).toAlignedRect());
    auto* watcher = new WinIdWatcher(widget_.get(), [this] {
        // A shape belongs to its native window, and the new window has none: forgetting the old
        // region keeps shapeTo from taking it as already set.
        shape_.reset();
        applyWindowType();
        shapeTo(lastList_);
    });
    widget_->installEventFilter(watcher);
    // The shape goes out with the frame's image: the backing store flushes after painting.
    widget_->onFrame = [this](const DisplayList& list, bool coversList) {
        lastList_ = list;
        auto sequence = shapeTo(list, false);
        // When nothing was sent, the earlier number stays, as its exposures may still arrive. A
        // new shape without a whole frame clears it, so its exposures are not held back.
        if (sequence) framedShape_ = coversList ? sequence : std::nullopt;
    };
    // A new shape exposes its new parts, but the frame that follows the shape request repaints
    // all of them: exposures caused by that request need no second flush.
    exposeFilter_ = std::make_unique<x11::XcbEventFilter>([this](xcb_generic_event_t* event) {
        if ((event->response_type & 0x7f) != XCB_EXPOSE || !framedShape_) return false;
        auto* expose = reinterpret_cast<xcb_expose_event_t*>(event);
        // An event carries the number of the last request the server had handled, so exposures
        // that follow a later request do not match.
        return expose->window == widget_->internalWinId() && event->full_sequence == *framedShape_;
    });
    compositor_ = std::make_unique<x11::CompositorWatch>([this](bool composited) { setComposited(composited); });
    // Creates the native window now, after the compositor watch: the id change this raises runs
    // shapeTo, which asks that watch.
    widget_->winId();
    applyWindowType();
    shapeTo(lastList_);
}

X11Panel::~X11Panel() = default;

QWidget* X11Panel::widget() const { return widget_.get(); }

// A drag-and-drop type keeps common compositors from dimming and shadowing the overlay.
void X11Panel::applyWindowType() {
    if (!widget_->internalWinId() || !x11::connection()) return;
    x11::setCardinals(static_cast<xcb_window_t>(widget_->internalWinId()), x11::atom("_NET_WM_WINDOW_TYPE"),
                      XCB_ATOM_ATOM, {x11::atom("_NET_WM_WINDOW_TYPE_DND")});
}

std::optional<unsigned> X11Panel::shapeTo(const DisplayList& list, bool flush) {
    xcb_connection_t* c = x11::connection();
    if (!c || !widget_->internalWinId()) return std::nullopt;
    auto window = static_cast<xcb_window_t>(widget_->internalWinId());
    xcb_void_cookie_t request;
    if (compositor_->composited()) {
        if (!shape_) return std::nullopt;
        // A mask of None takes the shape off, so the whole window counts again.
        request = xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, window, 0, 0, XCB_PIXMAP_NONE);
        shape_.reset();
    } else {
        QRegion region = paintedRegion(list, widget_->devicePixelRatioF());
        // An unset shape_ is not the same as an empty region: unset, the whole window shows;
        // empty, none of it does. A first empty list therefore still sends its request.
        if (shape_ && *shape_ == region) return std::nullopt;
        std::vector<xcb_rectangle_t> rects;
        for (const QRect& r : region)
            rects.push_back({static_cast<std::int16_t>(r.x()), static_cast<std::int16_t>(r.y()),
                             static_cast<std::uint16_t>(r.width()), static_cast<std::uint16_t>(r.height())});
        // No rectangles at all is an empty shape: nothing of the window shows.
        request = xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, XCB_CLIP_ORDERING_UNSORTED, window,
                                       0, 0, static_cast<std::uint32_t>(rects.size()), rects.data());
        shape_ = region;
    }
    if (flush) xcb_flush(c);
    return request.sequence;
}

// The argument goes unused because shapeTo asks the watch for the state itself.
void X11Panel::setComposited(bool) {
    shapeTo(lastList_);
    widget_->update();
}

void X11Panel::setFrame(Rect frame, bool display) {
    frame_ = frame;
    // The widget takes whole units, rounded outward: a span from 10.4 to 30.6 becomes 10 to 31.
    // frame_ keeps the exact values for frame().
    widget_->setGeometry(x11::fromCore(frame).toAlignedRect());
    if (display) widget_->update();
}

bool X11Panel::isVisible() const { return widget_->isVisible(); }

void X11Panel::orderFrontRegardless() {
    widget_->show();
    widget_->raise();
}

void X11Panel::orderOut() { widget_->hide(); }

void X11Panel::setContent(std::shared_ptr<SurfaceContent> content) { widget_->setContent(std::move(content)); }

std::unique_ptr<Panel> X11PanelFactory::makeOverlayPanel(Rect contentRect) {
    return std::make_unique<X11Panel>(clock_, icons_, contentRect);
}

}  // namespace orrinet
