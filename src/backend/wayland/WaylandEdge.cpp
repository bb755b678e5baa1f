#include "backend/wayland/WaylandEdge.h"

#include <QEnterEvent>
#include <QMouseEvent>

#include "backend/qt/CoreCoordinates.h"

namespace orrinet {

// Reports each move in its own coordinates (Qt cannot know where a layer surface is), and the
// pointer leaving it as a move far away.
class WaylandEdge::Strip : public QWidget {
public:
    Strip() {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setMouseTracking(true);
    }
    std::function<void(QPointF)> moved;

protected:
    void enterEvent(QEnterEvent* event) override { report(event->position()); }
    void mouseMoveEvent(QMouseEvent* event) override { report(event->position()); }
    // Whether the pointer went down onto the panel or along the edge past the bar's span, it is
    // somewhere no surface of Orrinet's sees it: it counts as gone, far below. Back over the bar,
    // the bar's own enter starts the hover again.
    void leaveEvent(QEvent*) override {
        if (last_) report({last_->x(), double(x11::primaryScreenGeometry().height())});
        last_.reset();
    }
    void paintEvent(QPaintEvent*) override {}

private:
    void report(QPointF local) {
        last_ = local;
        if (moved) moved(local);
    }
    std::optional<QPointF> last_;
};

WaylandEdge::WaylandEdge(wayland::Connection& connection) : connection_(connection), strip_(std::make_unique<Strip>()) {
    strip_->moved = [this](QPointF local) {
        if (handler_ && span_) handler_(x11::toCore(QPointF(span_->topLeft()) + local));
    };
}

WaylandEdge::~WaylandEdge() { layer_.reset(); }

Subscription WaylandEdge::addGlobalMouseMovedMonitor(std::function<void(Point)> handler) {
    handler_ = std::move(handler);
    update();
    return Subscription([this] {
        handler_ = nullptr;
        update();
    });
}

void WaylandEdge::follow(std::optional<QRect> frame, bool underPanel) {
    std::optional<QRect> span;
    if (frame && underPanel) span = QRect(frame->x(), x11::primaryScreenGeometry().y(), frame->width(), 1);
    if (span == span_) return;
    span_ = span;
    update();
}

void WaylandEdge::update() {
    if (!handler_ || !span_ || !connection_.layerShell()) {
        layer_.reset();
        strip_->hide();
        return;
    }
    const QRect screen = x11::primaryScreenGeometry();
    const wayland::LayerPlace where{.anchors = ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP | ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT,
                                    .margins = QMargins(span_->x() - screen.x(), 0, 0, 0),
                                    .size = span_->size(),
                                    .exclusiveZone = -1};
    strip_->setGeometry(*span_);
    if (layer_) return layer_->setPlace(where);
    strip_->show();
    layer_ = std::make_unique<wayland::LayerSurface>(connection_, *strip_->windowHandle(), ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY,
                                                     "orrinet-edge", where);
}

}  // namespace orrinet
