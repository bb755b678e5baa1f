#include "backend/wayland/WaylandOverlay.h"

#include <QMetaObject>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "backend/qt/CoreCoordinates.h"
#include "backend/qt/PaintHelpers.h"
#include "backend/qt/StripPainter.h"

namespace orrinet {

namespace {

// Magnified icons go to whole pixels, each drawn 1:1 from a raster made at the size it is shown
// at, as the X11 overlay draws them: scaled from the bar's raster, fine lines would blur and
// outlines fall between pixels. Such rasters come from the overlay's own cache, not the bar's.
DisplayList onWholePixels(DisplayList list, double ratio) {
    for (DisplayRecord& record : list.records) {
        auto* slot = std::get_if<SlotRecord>(&record);
        if (!slot || slot->iconOpacity <= 0) continue;
        const QRect pixels = iconPixels(*slot, ratio);
        if (pixels.isEmpty() || pixels.width() != pixels.height()) continue;
        slot->iconFrame = {pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio, pixels.height() / ratio};
        slot->rasterPoints = pixels.width() / ratio;
        slot->sharp = true;
    }
    return list;
}

// A sweep shows each icon at a few dozen sizes: past this many rasters, start again.
constexpr std::size_t maxMagnifiedRasters = 256;

}  // namespace

// Paints the content's display list at the time of the paint.
class WaylandOverlay::View : public QWidget {
public:
    View(Clock& clock, IconRasterizer& rasterizer) : clock_(clock), icons_(rasterizer) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus |
                       Qt::WindowTransparentForInput);
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setWindowTitle(QStringLiteral("Orrinet"));
    }
    std::shared_ptr<SurfaceContent> content;
    bool animating = false;  // after the latest paint

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (!content) return;
        const TimePoint now = clock_.now();
        if (icons_.count() > maxMagnifiedRasters) icons_.clear();
        const double ratio = devicePixelRatioF();
        paintDisplayList(painter, onWholePixels(content->displayList(now), ratio), ratio, icons_);
        animating = content->isAnimating(now);
    }

public:
    void dropRasters() { icons_.clear(); }

private:
    Clock& clock_;
    SharpIcons icons_;
};

WaylandOverlay::WaylandOverlay(wayland::Connection& connection, Clock& clock, IconRasterizer& rasterizer, Rect contentRect)
    : connection_(connection), view_(std::make_unique<View>(clock, rasterizer)), frame_(contentRect) {}

WaylandOverlay::~WaylandOverlay() {
    if (content_) content_->setInvalidate(nullptr);
    frameCallback_.reset();
    layer_.reset();
}

// Anchored to the output's top left, ignoring the panels' zones: the frame is the output's.
wayland::LayerPlace WaylandOverlay::placeOf(const QRect& geometry) const {
    const QRect screen = x11::primaryScreenGeometry();
    return {.anchors = ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT,
            .margins = QMargins(geometry.x() - screen.x(), geometry.y() - screen.y(), 0, 0),
            .size = geometry.size().expandedTo(QSize(1, 1)),
            .exclusiveZone = -1};
}

void WaylandOverlay::setFrame(Rect frame, bool display) {
    frame_ = frame;
    const QRect geometry = x11::fromCore(frame).toAlignedRect();
    const bool resized = geometry.size() != view_->size();
    view_->setGeometry(geometry);
    if (layer_) layer_->setPlace(placeOf(geometry));
    if (display || resized) invalidate();
}

void WaylandOverlay::orderFrontRegardless() {
    ordered_ = true;
    if (!layer_) {
        view_->show();
        layer_ = std::make_unique<wayland::LayerSurface>(connection_, *view_->windowHandle(), ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY,
                                                         "orrinet-overlay", placeOf(view_->geometry()));
        layer_->setInputRegion(QRect());
    }
    invalidate();
}

// The role goes before Qt's surface does, and with it any frame it waited for.
void WaylandOverlay::orderOut() {
    ordered_ = false;
    wanted_ = false;
    frameCallback_.reset();
    layer_.reset();
    view_->hide();
}

void WaylandOverlay::setContent(std::shared_ptr<SurfaceContent> content) {
    if (content_) content_->setInvalidate(nullptr);
    content_ = std::move(content);
    view_->content = content_;
    if (content_) content_->setInvalidate([this] { invalidate(); });
    invalidate();
}

void WaylandOverlay::redraw() {
    view_->dropRasters();
    invalidate();
}

// One frame per frame callback; the first after a rest is painted on the next turn of the loop,
// never from within the caller that asked.
void WaylandOverlay::invalidate() {
    if (!ordered_ || !layer_ || !layer_->ready()) return;
    wanted_ = true;
    if (frameCallback_ || scheduled_) return;
    scheduled_ = true;
    QMetaObject::invokeMethod(view_.get(), [this] { frameNow(); }, Qt::QueuedConnection);
}

void WaylandOverlay::frameNow() {
    scheduled_ = false;
    if (!wanted_ || !layer_ || !ordered_) return;
    wanted_ = false;
    wl_surface* surface = wayland::Connection::surfaceOf(view_->windowHandle());
    if (!surface) return;
    // Asked before Qt's commit of this paint, which carries it.
    static const wl_callback_listener listener = {
        .done = [](void* data, wl_callback*, std::uint32_t) { static_cast<WaylandOverlay*>(data)->frameDone(); },
    };
    frameCallback_.reset(wl_surface_frame(surface));
    wl_callback_add_listener(frameCallback_.get(), &listener, this);
    view_->repaint();
    if (view_->animating) wanted_ = true;
}

void WaylandOverlay::frameDone() {
    frameCallback_.reset();
    if (wanted_) {
        scheduled_ = true;
        frameNow();
    }
}

std::unique_ptr<Panel> WaylandOverlayFactory::makeOverlayPanel(Rect contentRect) {
    return std::make_unique<WaylandOverlay>(connection_, clock_, rasterizer_, contentRect);
}

}  // namespace orrinet
