#include "backend/x11/X11StatusBar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "backend/x11/CoreCoordinates.h"
#include "backend/x11/SurfaceWidget.h"
#include "backend/x11/TopStruts.h"
#include "backend/x11/X11EventMonitor.h"
#include "backend/x11/X11Support.h"

namespace orrinet {

Rect X11StatusButton::bounds() const { return {0, 0, double(widget_.width()), double(widget_.height())}; }

std::optional<Rect> X11StatusButton::screenRect() const { return x11::toCore(QRectF(widget_.geometry())); }

std::optional<Point> X11StatusButton::convertFromScreen(Point screenPoint) const {
    QPointF local = widget_.mapFromGlobal(x11::fromCore(screenPoint));
    return Point{local.x(), local.y()};
}

void X11StatusButton::host(std::shared_ptr<SurfaceContent> content, std::shared_ptr<PointerEventSink> events) {
    widget_.setContent(std::move(content));
    widget_.setSink(std::move(events));
}

void X11StatusButton::setAcceptsMouseMovedEvents(bool accepts) { widget_.setMouseTracking(accepts); }

X11StatusItem::X11StatusItem(UserDefaults& defaults, Clock& clock, SharpIcons& icons, X11EventMonitor& events,
                             std::function<double()> menuBarHeight)
    : defaults_(defaults),
      events_(events),
      menuBarHeight_(std::move(menuBarHeight)),
      widget_(std::make_unique<SurfaceWidget>(clock)) {
    widget_->setIcons(&icons);
    widget_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    widget_->setAttribute(Qt::WA_ShowWithoutActivating);
    widget_->setWindowTitle(QStringLiteral("Orrinet"));
    widget_->setAutoFillBackground(true);
    widget_->installEventFilter(this);
    button_ = std::make_unique<X11StatusButton>(*widget_);
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen* screen) {
        if (screen) QObject::connect(screen, &QScreen::geometryChanged, this, [this] { place(); });
        place();
    });
    if (QScreen* screen = QGuiApplication::primaryScreen())
        QObject::connect(screen, &QScreen::geometryChanged, this, [this] { place(); });
    panels_ = std::make_unique<x11::TopStruts>([this] { place(); });
}

// The widget's last events (hidden, its window gone) come while the members go: stop watching first.
X11StatusItem::~X11StatusItem() { widget_->removeEventFilter(this); }

QWidget* X11StatusItem::window() const { return widget_.get(); }

namespace {

bool viewable(xcb_connection_t* c, xcb_window_t window) {
    x11::Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

std::optional<QRect> rootGeometry(xcb_connection_t* c, xcb_window_t window) {
    x11::Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!geometry) return std::nullopt;
    x11::Reply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, geometry->root, 0, 0), nullptr));
    if (!origin) return std::nullopt;
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

// A viewable full-screen client stacked above the bar and overlapping it hides the bar.
bool coveredByFullScreen(xcb_connection_t* c, xcb_window_t bar, const QRect& barRect) {
    auto stacking = x11::cardinals(x11::rootWindow(), x11::atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    auto self = std::find(stacking.begin(), stacking.end(), bar);
    auto above = self == stacking.end() ? stacking.begin() : self + 1;  // unmanaged bar: check them all
    xcb_atom_t fullScreen = x11::atom("_NET_WM_STATE_FULLSCREEN");
    xcb_atom_t hidden = x11::atom("_NET_WM_STATE_HIDDEN");
    for (auto it = above; it != stacking.end(); ++it) {
        auto state = x11::cardinals(*it, x11::atom("_NET_WM_STATE"), XCB_ATOM_ATOM);
        bool isFull = std::find(state.begin(), state.end(), fullScreen) != state.end();
        bool isHidden = std::find(state.begin(), state.end(), hidden) != state.end();
        if (!isFull || isHidden) continue;
        // The client may be reparented: its own position on the root is what counts.
        if (auto rect = rootGeometry(c, *it); rect && rect->intersects(barRect) && viewable(c, *it)) return true;
    }
    return false;
}

}  // namespace

// Shown while the bar's window is viewable and no full-screen window above it covers it; with
// no X connection there is nothing to ask, and the bar counts as shown.
bool X11StatusItem::isShownOnScreen() const {
    xcb_connection_t* c = x11::connection();
    if (!c) return true;
    if (!widget_->internalWinId()) return false;
    auto window = static_cast<xcb_window_t>(widget_->internalWinId());
    if (!viewable(c, window)) return false;
    auto rect = rootGeometry(c, window);
    return rect && !coveredByFullScreen(c, window, *rect);
}

std::string X11StatusItem::positionKey(const std::string& autosaveName) {
    return "NSStatusItem Preferred Position " + autosaveName;
}

void X11StatusItem::setAutosaveName(const std::string& name) {
    autosaveName_ = name;
    rightOffset_ = std::max(0.0, defaults_.doubleForKey(positionKey(name)).value_or(0));
    place();
}

void X11StatusItem::setLength(double length) {
    length_ = length;
    place();
}

// Right-anchored on the primary screen, below any panel over its span; a bar of no length is not
// shown at all. A drag changes the span: each place has its own height.
void X11StatusItem::place() {
    QRect screen = x11::primaryScreenGeometry();
    int width = static_cast<int>(std::lround(length_));
    if (screen.isEmpty() || width < 1) {
        widget_->hide();
        return;
    }
    int height = static_cast<int>(std::lround(menuBarHeight_()));
    const int left = screen.x() + screen.width() - placedOffset(screen, width) - width;
    QRect geometry(left, placedTop(screen, left, width), width, height);
    if (widget_->geometry() != geometry || !widget_->isVisible()) {
        widget_->setGeometry(geometry);
        widget_->winId();  // the properties go on the native window before it maps
        // A strut moving with every pointer move would have the window manager re-lay out the
        // maximised windows each time: the drag's end sets it once.
        if (!drag_) applyWindowProperties();
        widget_->show();
    }
}

int X11StatusItem::placedOffset(const QRect& screen, int width) const {
    const double room = std::max(0, screen.width() - width);
    return static_cast<int>(std::lround(std::clamp(rightOffset_, 0.0, room)));
}

// Struts are in the root's pixels, counted from its top edge.
int X11StatusItem::placedTop(const QRect& screen, int left, int width) const {
    if (!panels_) return screen.y();
    const double ratio = widget_->devicePixelRatioF();
    auto px = [ratio](int v) { return std::lround(v * ratio); };
    auto top = panels_->lowestOver(px(left), px(left + width) - 1, px(screen.y()), px(screen.y() + screen.height()));
    return top ? static_cast<int>(std::ceil(*top / ratio)) : screen.y();
}

// Type, strut and desktop live on the native window: set them again whenever Qt recreates it.
void X11StatusItem::applyWindowProperties() {
    xcb_connection_t* c = x11::connection();
    if (!c || !widget_->internalWinId()) return;
    auto window = static_cast<xcb_window_t>(widget_->internalWinId());
    double ratio = widget_->devicePixelRatioF();
    QRect g = widget_->geometry();
    auto px = [ratio](int v) { return static_cast<std::uint32_t>(std::lround(v * ratio)); };
    std::uint32_t top = px(g.y() + g.height());
    std::uint32_t startX = px(g.x());
    std::uint32_t endX = px(g.x() + g.width()) - 1;
    x11::setCardinals(window, x11::atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, {x11::atom("_NET_WM_WINDOW_TYPE_DOCK")});
    x11::setCardinals(window, x11::atom("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL,
                      {0, 0, top, 0, 0, 0, 0, 0, startX, endX, 0, 0});
    x11::setCardinals(window, x11::atom("_NET_WM_STRUT"), XCB_ATOM_CARDINAL, {0, 0, top, 0});
    x11::setCardinals(window, x11::atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, {0xFFFFFFFFu});
    // Moves are read on our own connection (see the header), not by Qt.
    x11::deselectPointerMotion(window);
    if (window != movesWindow_) {
        moves_.reset();
        moves_ = events_.addWindowMotionHandler(window, [this](QPointF p) {
            // A drag's moves come through Qt, whose connection holds the press's grab; one still
            // queued here from before the press is stale.
            if (!drag_) widget_->pointerMovedTo(p);
        });
        movesWindow_ = window;
    }
    // The overlay comes and goes above the bar with every pointer move: where the server can keep
    // the bar's pixels, it restores them itself instead of asking for them again.
    const std::uint32_t keep = XCB_BACKING_STORE_WHEN_MAPPED;
    xcb_change_window_attributes(c, window, XCB_CW_BACKING_STORE, &keep);
    xcb_flush(c);
}

bool X11StatusItem::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_.get()) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::WinIdChange:
            endDrag(false);
            applyWindowProperties();
            break;
        case QEvent::Hide:  // the grab went with the window
            endDrag(false);
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return dragEvent(static_cast<QMouseEvent&>(*event));
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

// A left press with Ctrl alone among the modifiers starts a drag; every mouse event until the
// left button's release belongs to it. True when the event is the drag's.
bool X11StatusItem::dragEvent(QMouseEvent& event) {
    const bool press = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
    if (!drag_) {
        constexpr auto chords = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (!press || event.button() != Qt::LeftButton || (event.modifiers() & chords) != Qt::ControlModifier)
            return false;
        drag_ = Drag{event.globalPosition().x(), placedOffset(x11::primaryScreenGeometry(), widget_->width()),
                     rightOffset_};
        // The hover ends: the overlay hangs from where the bar was, and the next move after the
        // drag starts a hover at the new place.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget_.get(), &leave);
        return true;
    }
    // Global positions: the window moves under the pointer's local ones.
    if (event.type() == QEvent::MouseMove) dragTo(event.globalPosition().x());
    if (event.type() == QEvent::MouseButtonRelease && event.button() == Qt::LeftButton) {
        dragTo(event.globalPosition().x());
        endDrag(true);
    }
    return true;
}

// The grab point stays under the pointer, as far as the screen allows.
void X11StatusItem::dragTo(double globalX) {
    rightOffset_ = drag_->startOffset - (globalX - drag_->grabX);
    place();
}

// Kept, a new place is stored once; cancelled, the bar goes back where it was.
void X11StatusItem::endDrag(bool keep) {
    if (!drag_) return;
    const Drag drag = *std::exchange(drag_, std::nullopt);
    const int offset = placedOffset(x11::primaryScreenGeometry(), widget_->width());
    if (keep && offset != drag.startOffset) {
        rightOffset_ = offset;
        if (!autosaveName_.empty()) defaults_.setDouble(positionKey(autosaveName_), offset);
    } else {
        rightOffset_ = drag.preferred;
    }
    place();
    applyWindowProperties();
}

std::unique_ptr<StatusItem> X11StatusBar::statusItemWithLength(double length) {
    auto item = std::make_unique<X11StatusItem>(defaults_, clock_, icons_, events_, menuBarHeight_);
    if (length >= 0) item->setLength(length);
    last_ = item->window();
    return item;
}

QWidget* X11StatusBar::barWindow() const { return last_.data(); }

}  // namespace orrinet
