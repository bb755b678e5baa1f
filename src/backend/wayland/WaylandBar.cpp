#include "backend/wayland/WaylandBar.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>

#include "backend/qt/AccessibleParts.h"
#include "backend/qt/CoreCoordinates.h"
#include "backend/wayland/WaylandScreens.h"
#include "strip/BarPlace.h"

namespace orrinet {

Rect WaylandBarButton::bounds() const {
    const QWidget& w = *bar_.window();
    return {0, 0, double(w.width()), double(w.height())};
}

std::optional<Rect> WaylandBarButton::screenRect() const {
    if (auto frame = bar_.frame()) return x11::toCore(QRectF(*frame));
    return std::nullopt;
}

void WaylandBarButton::host(std::shared_ptr<SurfaceContent> content, std::shared_ptr<PointerEventSink> events) {
    bar_.surface().setContent(std::move(content));
    bar_.surface().setSink(events);
    bar_.setSink(std::move(events));
}

void WaylandBarButton::setAcceptsMouseMovedEvents(bool accepts) { bar_.surface().setMouseTracking(accepts); }

void WaylandBarButton::setAccessibleParts(std::shared_ptr<AccessibleParts> parts) {
    orrinet::setAccessibleParts(bar_.surface(), std::move(parts));
}

// No client can grab the keyboard on Wayland: the bar asks the compositor for the keyboard focus
// instead, and gives it back on release.
void WaylandBarButton::takeKeyboard(std::function<void(const KeyPress&)> keys) {
    bar_.surface().setKeys(std::move(keys));
    bar_.setTakesKeyboard(true);
}

void WaylandBarButton::releaseKeyboard() {
    bar_.setTakesKeyboard(false);
    bar_.surface().setKeys({});
}

void WaylandBarButton::setDropTarget(std::shared_ptr<DropTarget> target) { bar_.surface().setDropTarget(std::move(target)); }

WaylandBar::WaylandBar(wayland::Connection& connection, UserDefaults& defaults, Clock& clock, SharpIcons& icons,
                       WaylandScreens& screens)
    : connection_(connection), defaults_(defaults), screens_(screens), widget_(std::make_unique<SurfaceWidget>(clock)) {
    widget_->setIcons(&icons);
    // No role from Qt: the bar's surface becomes a layer surface (LayerSurface.h).
    widget_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint |
                            Qt::WindowDoesNotAcceptFocus);
    widget_->setAttribute(Qt::WA_ShowWithoutActivating);
    widget_->setWindowTitle(QStringLiteral("Orrinet"));
    prepareAccessibleParts(*widget_);
    widget_->setAutoFillBackground(true);
    widget_->installEventFilter(this);
    button_ = std::make_unique<WaylandBarButton>(*this);
    auto watch = [this](QScreen* screen) {
        if (!screen) return;
        QObject::connect(screen, &QScreen::geometryChanged, this, [this] {
            if (roomChanged_) roomChanged_();
            place();
        });
    };
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this, watch](QScreen* screen) {
        watch(screen);
        if (roomChanged_) roomChanged_();
        place();
    });
    watch(QGuiApplication::primaryScreen());
}

WaylandBar::~WaylandBar() {
    widget_->removeEventFilter(this);
    layer_.reset();
}

std::string WaylandBar::positionKey(const std::string& autosaveName) {
    return "NSStatusItem Preferred Position " + autosaveName;
}

void WaylandBar::setAutosaveName(const std::string& name) {
    autosaveName_ = name;
    rightOffset_ = std::max(0.0, defaults_.doubleForKey(positionKey(name)).value_or(0));
    place();
}

double WaylandBar::maximumLength() const {
    const QRect screen = x11::primaryScreenGeometry();
    return screen.isEmpty() ? std::numeric_limits<double>::infinity() : double(screen.width());
}

Subscription WaylandBar::observeMaximumLength(std::function<void()> changed) {
    roomChanged_ = std::move(changed);
    return Subscription([this] { roomChanged_ = nullptr; });
}

void WaylandBar::setLength(double length) {
    length_ = length;
    place();
}

std::optional<QRect> WaylandBar::frame() const {
    if (!widget_->isVisible()) return std::nullopt;
    return widget_->geometry();
}

// Where the core's barFrame() says; the layer surface is placed by its distance from the output's
// top right corner, below the panels the compositor keeps it out of.
void WaylandBar::place() {
    const QRect screen = x11::primaryScreenGeometry();
    const TopLeftRect room{double(screen.x()), double(screen.y()), double(screen.width()), double(screen.height())};
    const double reserved = screens_.topReserved();
    auto frame = barFrame(room, rightOffset_, length_, screens_.menuBarHeight(),
                          [reserved, &room](double, double) -> std::optional<double> {
                              if (reserved <= 0) return std::nullopt;
                              return room.y + reserved;
                          });
    if (!frame) return hideBar();
    const QRect geometry = QRectF(frame->x, frame->y, frame->width, frame->height).toRect();
    const wayland::LayerPlace where{
        .anchors = ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT,
        .margins = QMargins(0, geometry.y() - screen.y() - int(std::lround(reserved)), screen.right() - geometry.right(), 0),
        .size = geometry.size(),
        .exclusiveZone = 0,
    };
    widget_->setGeometry(geometry);
    if (!layer_) {
        widget_->show();
        layer_ = std::make_unique<wayland::LayerSurface>(connection_, *widget_->windowHandle(),
                                                         ZWLR_LAYER_SHELL_V1_LAYER_TOP, "orrinet-bar", where,
                                                         [this] { QMetaObject::invokeMethod(this, [this] { hideBar(); }, Qt::QueuedConnection); });
        if (keyboardTaken_ || menuOpen_) layer_->setKeyboard(true);
    } else {
        layer_->setPlace(where);
    }
    if (placed_) placed_();
}

// The role goes before Qt's surface does.
void WaylandBar::hideBar() {
    endDrag(false);
    layer_.reset();
    widget_->hide();
    if (placed_) placed_();
}

void WaylandBar::setTakesKeyboard(bool takes) {
    keyboardTaken_ = takes;
    if (layer_) layer_->setKeyboard(keyboardTaken_ || menuOpen_);
    if (takes) widget_->setFocus(Qt::OtherFocusReason);
}

void WaylandBar::setMenuOpen(bool open) {
    menuOpen_ = open;
    if (layer_) layer_->setKeyboard(keyboardTaken_ || menuOpen_);
}

double WaylandBar::placedOffset() const {
    return orrinet::placedOffset(rightOffset_, x11::primaryScreenGeometry().width(), widget_->width());
}

bool WaylandBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != widget_.get()) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::Enter:
            // The compositor's enter carries the pointer's place, and no move may follow it: it
            // counts as the first move, as X11's motion after an enter does.
            lastInside_ = static_cast<QEnterEvent*>(event)->position();
            widget_->pointerMovedTo(*lastInside_);
            break;
        case QEvent::Leave:
            return left();
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            if (!drag_) lastInside_ = static_cast<QMouseEvent&>(*event).position();
            return dragEvent(static_cast<QMouseEvent&>(*event));
        default: break;
    }
    return QObject::eventFilter(watched, event);
}

// Qt cannot tell where the pointer went (a client sees it only over its own surfaces), and would
// say the bar's corner, which reads as the top edge and keeps the hover. The compositor's leave
// comes as the pointer crosses the bar's edge: it left where it was last seen. Through the top
// it went onto the panel above, not the screen's edge, which the edge surface watches itself.
bool WaylandBar::left() {
    const QPointF where = lastInside_.value_or(QPointF(0, widget_->height()));
    lastInside_.reset();
    PointerEvent exited;
    exited.kind = PointerEvent::Kind::exited;
    exited.location = {where.x(), std::max(where.y(), 3.0)};
    if (auto sink = sink_) sink->handle(exited);
    return true;
}

// A left press with Ctrl alone among the modifiers starts a drag, as on X11. The pointer's
// global x is the bar's own x plus the local one: the compositor gives only local positions.
bool WaylandBar::dragEvent(QMouseEvent& event) {
    const bool press = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
    const double globalX = widget_->geometry().x() + event.position().x();
    if (!drag_) {
        constexpr auto chords = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (!press || event.button() != Qt::LeftButton || (event.modifiers() & chords) != Qt::ControlModifier)
            return false;
        drag_ = BarDrag{.grabX = globalX, .startOffset = placedOffset(), .preferred = rightOffset_};
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(widget_.get(), &leave);
        return true;
    }
    if (event.type() == QEvent::MouseMove) dragTo(globalX);
    if (event.type() == QEvent::MouseButtonRelease && event.button() == Qt::LeftButton) {
        dragTo(globalX);
        endDrag(true);
    }
    return true;
}

void WaylandBar::dragTo(double globalX) {
    rightOffset_ = drag_->preferredAt(globalX);
    place();
}

void WaylandBar::endDrag(bool keep) {
    if (!drag_) return;
    const BarDrag drag = *std::exchange(drag_, std::nullopt);
    const BarDrag::End end = keep ? drag.release(placedOffset()) : drag.cancel();
    rightOffset_ = end.preferred;
    if (end.store && !autosaveName_.empty()) defaults_.setDouble(positionKey(autosaveName_), *end.store);
    if (keep) place();
}

std::unique_ptr<StatusItem> WaylandBarFactory::statusItemWithLength(double length) {
    auto item = std::make_unique<WaylandBar>(connection_, defaults_, clock_, icons_, screens_);
    if (length >= 0) item->setLength(length);
    last_ = item.get();
    return item;
}

}  // namespace orrinet
