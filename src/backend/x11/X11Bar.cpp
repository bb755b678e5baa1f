#include "backend/x11/X11Bar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>

#include "backend/qt/AccessibleParts.h"
#include "backend/qt/CoreCoordinates.h"
#include "backend/qt/SurfaceWidget.h"
#include "strip/BarPlace.h"

namespace orrinet {

Rect X11BarButton::bounds() const { return {0, 0, double(widget_.width()), double(widget_.height())}; }

std::optional<Rect> X11BarButton::screenRect() const { return x11::toCore(QRectF(widget_.geometry())); }

void X11BarButton::host(std::shared_ptr<SurfaceContent> content, std::shared_ptr<PointerEventSink> events) {
    widget_.setContent(std::move(content));
    widget_.setSink(std::move(events));
}

void X11BarButton::setAcceptsMouseMovedEvents(bool accepts) { widget_.setMouseTracking(accepts); }

void X11BarButton::setAccessibleParts(std::shared_ptr<AccessibleParts> parts) {
    orrinet::setAccessibleParts(widget_, std::move(parts));
}

// A grab rather than the focus: the bar never takes the focus, so the window that has it keeps it.
void X11BarButton::takeKeyboard(std::function<void(const KeyPress&)> keys) {
    widget_.setKeys(std::move(keys));
    widget_.grabKeyboard();
    clickAnywhere_ = dock_.onAnyButtonPress([this] {
        // As Escape: the strip lets go, and gives up the keyboard.
        if (auto handler = widget_.keys()) handler(NavigationKey::escape);
    });
}

void X11BarButton::releaseKeyboard() {
    clickAnywhere_.reset();
    widget_.releaseKeyboard();
    widget_.setKeys({});
}

void X11BarButton::setDropTarget(std::shared_ptr<DropTarget> target) { widget_.setDropTarget(std::move(target)); }

X11Bar::X11Bar(const x11::Display& display, UserDefaults& defaults, Clock& clock, SharpIcons& icons, X11EventMonitor& events,
               std::function<double()> menuBarHeight, x11::TopStruts& panels)
    : defaults_(defaults),
      menuBarHeight_(std::move(menuBarHeight)),
      widget_(std::make_unique<SurfaceWidget>(clock)),
      dock_(display, events) {
    widget_->setIcons(&icons);
    widget_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    widget_->setAttribute(Qt::WA_ShowWithoutActivating);
    widget_->setWindowTitle(QStringLiteral("Orrinet"));
    prepareAccessibleParts(*widget_);
    widget_->setAutoFillBackground(true);
    widget_->installEventFilter(this);
    button_ = std::make_unique<X11BarButton>(*widget_, dock_);
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this](QScreen* screen) {
        if (screen) QObject::connect(screen, &QScreen::geometryChanged, this, [this] { screenChanged(); });
        screenChanged();
    });
    if (QScreen* screen = QGuiApplication::primaryScreen())
        QObject::connect(screen, &QScreen::geometryChanged, this, [this] { screenChanged(); });
    dock_.watchPanels(panels, [this] { place(); });
}

// The widget's last events (hidden, its window gone) come while the members go: stop watching first.
X11Bar::~X11Bar() { widget_->removeEventFilter(this); }

QWidget* X11Bar::window() const { return widget_.get(); }

// Shown while the bar's window is viewable and no full-screen window above it covers it; with
// no X connection there is nothing to ask, and the bar counts as shown.
bool X11Bar::isShownOnScreen() const { return dock_.shown(static_cast<std::uint32_t>(widget_->internalWinId())); }

std::string X11Bar::positionKey(const std::string& autosaveName) {
    return "NSStatusItem Preferred Position " + autosaveName;
}

void X11Bar::setAutosaveName(const std::string& name) {
    autosaveName_ = name;
    rightOffset_ = std::max(0.0, defaults_.doubleForKey(positionKey(name)).value_or(0));
    place();
}

double X11Bar::maximumLength() const {
    const QRect screen = x11::primaryScreenGeometry();
    return screen.isEmpty() ? std::numeric_limits<double>::infinity() : double(screen.width());
}

Subscription X11Bar::observeMaximumLength(std::function<void()> changed) {
    roomChanged_ = std::move(changed);
    return Subscription([this] { roomChanged_ = nullptr; });
}

// The strip lays itself out again for the new room first, so the bar is placed once at its new length.
void X11Bar::screenChanged() {
    if (roomChanged_) roomChanged_();
    place();
}

void X11Bar::setLength(double length) {
    length_ = length;
    place();
}

// Where the core's barFrame() says; a bar of no length is not shown at all.
void X11Bar::place() {
    const QRect screen = x11::primaryScreenGeometry();
    const TopLeftRect room{double(screen.x()), double(screen.y()), double(screen.width()), double(screen.height())};
    auto frame = barFrame(room, rightOffset_, length_, menuBarHeight_(),
                          [this, &screen](double left, double right) { return panelBottom(screen, left, right); });
    if (!frame) {
        widget_->hide();
        return;
    }
    const QRect geometry = QRectF(frame->x, frame->y, frame->width, frame->height).toRect();  // whole points
    if (widget_->geometry() != geometry || !widget_->isVisible()) {
        widget_->setGeometry(geometry);
        widget_->winId();  // the properties go on the native window before it maps
        // A strut moving with every pointer move would have the window manager re-lay out the
        // maximised windows each time: the drag's end sets it once.
        if (!drag_) applyWindowProperties();
        widget_->show();
        if (placed_) placed_();
    }
}

double X11Bar::placedOffset() const {
    return orrinet::placedOffset(rightOffset_, x11::primaryScreenGeometry().width(), widget_->width());
}

// Struts are in the root's pixels, counted from its top edge: the bar goes on the first whole
// point below the panel.
std::optional<double> X11Bar::panelBottom(const QRect& screen, double left, double right) const {
    const double ratio = widget_->devicePixelRatioF();
    auto px = [ratio](double v) { return std::lround(v * ratio); };
    auto top = dock_.lowestPanelOver(px(left), px(right) - 1, px(screen.y()), px(screen.y() + screen.height()));
    if (!top) return std::nullopt;
    return std::ceil(*top / ratio);
}

// Type, strut and desktop live on the native window: set them again whenever Qt recreates it.
void X11Bar::applyWindowProperties() {
    dock_.describe(static_cast<std::uint32_t>(widget_->internalWinId()), widget_->geometry(), widget_->devicePixelRatioF(),
                   [this](QPointF p) {
                       // A drag's moves come through Qt, whose connection holds the press's grab; one
                       // still queued here from before the press is stale.
                       if (drag_) return;
                       widget_->pointerMovedTo(p);
                   });
}

bool X11Bar::eventFilter(QObject* watched, QEvent* event) {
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
bool X11Bar::dragEvent(QMouseEvent& event) {
    const bool press = event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick;
    if (!drag_) {
        constexpr auto chords = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
        if (!press || event.button() != Qt::LeftButton || (event.modifiers() & chords) != Qt::ControlModifier)
            return false;
        drag_ = BarDrag{.grabX = event.globalPosition().x(), .startOffset = placedOffset(), .preferred = rightOffset_};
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

void X11Bar::dragTo(double globalX) {
    rightOffset_ = drag_->preferredAt(globalX);
    place();
}

// What the core's BarDrag says: kept, a new place is stored once; cancelled, the bar goes back.
void X11Bar::endDrag(bool keep) {
    if (!drag_) return;
    const BarDrag drag = *std::exchange(drag_, std::nullopt);
    const BarDrag::End end = keep ? drag.release(placedOffset()) : drag.cancel();
    rightOffset_ = end.preferred;
    if (end.store && !autosaveName_.empty()) defaults_.setDouble(positionKey(autosaveName_), *end.store);
    place();
    applyWindowProperties();
}

void X11BarFactory::prepareItem() {
    if (prepared_) return;
    prepared_ = std::make_unique<X11Bar>(display_, defaults_, clock_, icons_, events_, menuBarHeight_, panels_());
    if (palette_) prepared_->surface().setPalette(*palette_);
    prepared_->onPlaced([this] {
        if (placed_) placed_();
    });
}

void X11BarFactory::setPalette(const QPalette& palette) {
    palette_ = palette;
    for (SurfaceWidget* bar : {last_.data(), prepared_ ? &prepared_->surface() : nullptr})
        if (bar) {
            bar->setPalette(palette);
            bar->update();
        }
}

std::unique_ptr<StatusItem> X11BarFactory::statusItemWithLength(double length) {
    prepareItem();
    std::unique_ptr<X11Bar> item = std::move(prepared_);
    if (length >= 0) item->setLength(length);
    // Kept from the first paint on: the overlay, when it shows, covers the bar with these.
    if (painted_) item->surface().setPainted(painted_);
    last_ = &item->surface();
    return item;
}

QWidget* X11BarFactory::barWindow() const { return last_.data(); }

std::optional<ShownPixels> X11BarFactory::barPixels() const {
    return last_ ? last_->shownPixels() : std::nullopt;
}

}  // namespace orrinet
