#include "backend/qt/SurfaceWidget.h"

#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>

#include "backend/qt/StripPainter.h"

namespace orrinet {

namespace {

constexpr auto frameInterval = std::chrono::milliseconds(16);

// Each modifier has its own bit, so combinations add up: Shift with Alt gives 0xA0000.
std::uint32_t modifierFlags(Qt::KeyboardModifiers m) {
    std::uint32_t flags = 0;
    if (m & Qt::ShiftModifier) flags |= 1u << 17;
    if (m & Qt::ControlModifier) flags |= 1u << 18;
    if (m & Qt::AltModifier) flags |= 1u << 19;
    if (m & Qt::MetaModifier) flags |= 1u << 20;
    return flags;
}

// An event at `at` in the widget's own coordinates, with the keyboard's modifiers.
PointerEvent pointerEvent(PointerEvent::Kind kind, QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    PointerEvent e;
    e.kind = kind;
    e.location = {at.x(), at.y()};
    e.modifierFlags = modifierFlags(modifiers);
    return e;
}

int phaseOf(Qt::ScrollPhase phase) {
    switch (phase) {
        case Qt::ScrollBegin: return PointerEvent::phaseBegan;
        case Qt::ScrollUpdate: return PointerEvent::phaseChanged;
        case Qt::ScrollEnd: return PointerEvent::phaseEnded;
        case Qt::ScrollMomentum: return PointerEvent::phaseNone;  // momentum is not the gesture
        case Qt::NoScrollPhase: break;
    }
    return PointerEvent::phaseNone;
}

}  // namespace

SurfaceWidget::SurfaceWidget(Clock& clock, QWidget* parent)
    : QWidget(parent), clock_(clock), pacer_(clock, frameInterval, FramePacer::WhenDue::nextTurn, [this] { nextFrame(); }) {}

SurfaceWidget::~SurfaceWidget() {
    // The content is shared and may outlive the widget, while its callback holds a bare `this`.
    if (content_) content_->setInvalidate(nullptr);
}

void SurfaceWidget::setContent(std::shared_ptr<SurfaceContent> content) {
    // The old content must stop invalidating this widget before it is let go. Clearing before
    // setting also works when the same content is passed again.
    if (content_) content_->setInvalidate(nullptr);
    content_ = std::move(content);
    if (content_) content_->setInvalidate([this] { invalidate(); });
    update();
}

void SurfaceWidget::setSink(std::shared_ptr<PointerEventSink> sink) {
    sink_ = std::move(sink);
    // Without tracking, Qt reports moves only while a button is held, so hover needs it.
    // pointerMovedTo checks the same flag.
    setMouseTracking(static_cast<bool>(sink_));
}

// Many invalidations within one frame become one paint, at the frame's end.
void SurfaceWidget::invalidate() {
    pacer_.request();
}

// Only what the last frame or this one paints can change: the rest of the widget is left alone,
// neither painted nor sent to the server. Painting at once, rather than through update(), also
// spares the event loop a posted event per frame.
void SurfaceWidget::nextFrame() {
    if (!content_ || !isVisible()) return repaint();
    const TimePoint now = clock_.now();
    DisplayList list = content_->displayList(now);
    QRegion painted = paintedRegion(list, 1);
    // An icon that moved from A to B needs A cleared and B drawn, so both the old and the new
    // region are repainted.
    const QRegion changed = shown_ | painted;
    pending_ = Frame{now, std::move(list), std::move(painted)};
    // repaint runs paintEvent before it returns, and paintEvent empties pending_. A frame still
    // there afterwards means no paint happened, so the pacing and the next animation request are
    // handled here instead.
    repaint(changed);
    if (pending_) {  // nothing to repaint
        pending_.reset();
        pacer_.framed(now);
        if (content_->isAnimating(now)) pacer_.requestIn(frameInterval);
    }
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
    if (!content_) return;
    Frame frame;
    if (pending_) {
        frame = std::move(*pending_);
        pending_.reset();
    } else {
        frame.now = clock_.now();
        frame.list = content_->displayList(frame.now);
        frame.painted = paintedRegion(frame.list, 1);
    }
    const auto& [now, list, painted] = frame;
    pacer_.framed(now);
    shown_ = (shown_ - event->region()) | (painted & event->region());
    if (painted_) {
        paintKept(event->region(), list);
    } else {
        QPainter painter(this);
        if (testAttribute(Qt::WA_TranslucentBackground)) {
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.fillRect(rect(), Qt::transparent);
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        }
        if (icons_)
            paintDisplayList(painter, list, devicePixelRatioF(), *icons_, palette().color(QPalette::WindowText),
                             palette().color(QPalette::Window), palette().color(QPalette::Highlight));
    }
    if (content_->isAnimating(now)) pacer_.requestIn(frameInterval);
}

// Drawn into the kept pixels, which then go to the widget as they are: whatever shows them shows
// exactly what the widget does.
void SurfaceWidget::paintKept(const QRegion& region, const DisplayList& list) {
    const double ratio = devicePixelRatioF();
    const QSize pixelSize = (QSizeF(size()) * ratio).toSize();
    const bool remade = pixels_.size() != pixelSize;
    if (remade) {
        pixels_ = QImage(pixelSize, QImage::Format_ARGB32_Premultiplied);
        pixels_.setDevicePixelRatio(ratio);
    }
    {
        QPainter painter(&pixels_);
        painter.setClipRegion(remade ? QRegion(rect()) : region);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        const bool fill = autoFillBackground() && !testAttribute(Qt::WA_TranslucentBackground);
        painter.fillRect(rect(), fill ? palette().brush(backgroundRole()) : QBrush(Qt::transparent));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (icons_)
            paintDisplayList(painter, list, ratio, *icons_, palette().color(QPalette::WindowText),
                             palette().color(QPalette::Window), palette().color(QPalette::Highlight));
    }
    QPainter painter(this);
    painter.setClipRegion(region);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), pixels_);
    painter.end();
    ++pixelsVersion_;
    painted_();
}

std::optional<ShownPixels> SurfaceWidget::shownPixels() const {
    if (!isVisible() || pixels_.isNull()) return std::nullopt;
    const double ratio = pixels_.devicePixelRatio();
    if (pixels_.size() != (QSizeF(size()) * ratio).toSize()) return std::nullopt;
    // From the geometry Qt keeps: mapToGlobal would ask the server.
    const QPoint at = window()->geometry().topLeft() + (isWindow() ? QPoint() : mapTo(window(), QPoint()));
    const QRect rect((QPointF(at) * ratio).toPoint(), pixels_.size());
    // The image stays owned by the widget and changes with later paints; the rectangle is in
    // device pixels, so a widget at (100, 50) with ratio 2 starts at (200, 100).
    return ShownPixels{rect, &pixels_, pixelsVersion_};
}

void SurfaceWidget::send(const PointerEvent& event) {
    // The sink may replace the content or run a nested menu loop: keep it alive meanwhile.
    if (auto sink = sink_) sink->handle(event);
}

void SurfaceWidget::enterEvent(QEnterEvent* event) {
    if (!sink_) return QWidget::enterEvent(event);
    send(pointerEvent(PointerEvent::Kind::entered, event->position(), event->modifiers()));
}

void SurfaceWidget::leaveEvent(QEvent* event) {
    if (!sink_) return QWidget::leaveEvent(event);
    // A leave event carries no position, so the cursor is asked for it; modifiers are reported as
    // none.
    send(pointerEvent(PointerEvent::Kind::exited, mapFromGlobal(QCursor::pos())));
}

void SurfaceWidget::pointerMovedTo(QPointF local) {
    const bool held = QGuiApplication::mouseButtons() != Qt::NoButton;
    if (!sink_ || !(held || (hasMouseTracking() && QRectF(rect()).contains(local)))) return;
    // A monitor may report the same place repeatedly; the sink hears of it once.
    if (lastMove_ == local) return;
    lastMove_ = local;
    send(pointerEvent(PointerEvent::Kind::moved, local, QGuiApplication::keyboardModifiers()));
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!sink_) return QWidget::mouseMoveEvent(event);
    send(pointerEvent(PointerEvent::Kind::moved, event->position(), event->modifiers()));
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    if (!sink_ || (event->button() != Qt::LeftButton && event->button() != Qt::RightButton))
        return QWidget::mousePressEvent(event);
    const auto kind = event->button() == Qt::RightButton ? PointerEvent::Kind::rightDown : PointerEvent::Kind::leftDown;
    send(pointerEvent(kind, event->position(), event->modifiers()));
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    // Only the left button has a release record; a right click is complete at its press.
    if (!sink_ || event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    send(pointerEvent(PointerEvent::Kind::leftUp, event->position(), event->modifiers()));
}

namespace {

KeyPress keyPress(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Left: return NavigationKey::left;
        case Qt::Key_Right: return NavigationKey::right;
        case Qt::Key_Home: return NavigationKey::home;
        case Qt::Key_End: return NavigationKey::end;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space: return NavigationKey::activate;
        case Qt::Key_Menu: return NavigationKey::menu;
        case Qt::Key_F10:
            return event.modifiers() & Qt::ShiftModifier ? NavigationKey::menu : NavigationKey::other;
        case Qt::Key_Escape: return NavigationKey::escape;
        // The window manager's own keys (Alt+Tab, the Super key's) start with these: the strip
        // lets go on the modifier, so that the key after it reaches the window manager's grab.
        case Qt::Key_Alt:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R: return NavigationKey::escape;
        default: break;
    }
    const QString text = event.text();
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) || text.isEmpty() ||
        !text.at(0).isPrint() || text.at(0).isSpace())
        return NavigationKey::other;
    return {NavigationKey::other, text.toStdString()};
}

}  // namespace

void SurfaceWidget::keyPressEvent(QKeyEvent* event) {
    if (!keys_) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // A copy: the key may end the grab and clear the handler.
    auto keys = keys_;
    keys(keyPress(*event));
}

void SurfaceWidget::wheelEvent(QWheelEvent* event) {
    if (!sink_) return QWidget::wheelEvent(event);
    PointerEvent e = pointerEvent(PointerEvent::Kind::scroll, event->position(), event->modifiers());
    e.phase = phaseOf(event->phase());
    // Touchpads report pixels; a wheel reports eighths of a degree, 120 per notch of ~10 points.
    e.scrollingDeltaY = !event->pixelDelta().isNull() ? event->pixelDelta().y() : event->angleDelta().y() / 12.0;
    e.directionInvertedFromDevice = event->inverted();
    send(e);
    event->accept();
}

void SurfaceWidget::setDropTarget(std::shared_ptr<DropTarget> target) {
    dropTarget_ = std::move(target);
    setAcceptDrops(static_cast<bool>(dropTarget_));
}

namespace {

// The local files a drag carries, in order; none when it carries anything else too, or cannot be
// taken as a copy (a source that offers only a move would delete what it dragged).
std::vector<Path> draggedFiles(const QDropEvent& event) {
    std::vector<Path> files;
    if (!(event.possibleActions() & Qt::CopyAction) || !event.mimeData() || !event.mimeData()->hasUrls()) return files;
    for (const QUrl& url : event.mimeData()->urls()) {
        if (!url.isLocalFile()) return {};
        files.emplace_back(url.toLocalFile().toStdString());
    }
    return files;
}

Point at(const QDropEvent& event) { return {event.position().x(), event.position().y()}; }

}  // namespace

void SurfaceWidget::dragEnterEvent(QDragEnterEvent* event) {
    // Taken whatever is under the pointer, so that the moves that follow are reported; each move
    // says whether a drop there would be taken.
    draggedFiles_ = draggedFiles(*event);
    if (!dropTarget_ || draggedFiles_.empty()) return event->ignore();
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void SurfaceWidget::dragMoveEvent(QDragMoveEvent* event) {
    auto files = draggedFiles(*event);
    if (files.empty()) files = draggedFiles_;
    if (!dropTarget_ || files.empty()) return event->ignore();
    if (auto target = dropTarget_; target->dragMoved(files, at(*event))) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void SurfaceWidget::dragLeaveEvent(QDragLeaveEvent* event) {
    draggedFiles_.clear();
    if (auto target = dropTarget_) target->dragLeft();
    event->accept();
}

void SurfaceWidget::dropEvent(QDropEvent* event) {
    // The files as the drag showed them when it entered: at the drop, Qt may no longer get the
    // source's data (its selection asked with the drop's timestamp), though the drag is the same.
    auto files = draggedFiles(*event);
    if (files.empty()) files = std::exchange(draggedFiles_, {});
    draggedFiles_.clear();

    auto target = dropTarget_;
    if (target && !files.empty() && target->dropped(files, at(*event))) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        if (target) target->dragLeft();
        event->ignore();
    }
}

}  // namespace orrinet
