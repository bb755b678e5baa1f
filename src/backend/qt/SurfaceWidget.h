#pragma once
// A widget that paints a core surface's display list and, when given a sink, turns Qt's pointer
// events over it into the core's pointer records. Frames are painted only on invalidation and
// while the content animates: an idle surface has no timer.

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "backend/qt/FramePacer.h"
#include "backend/qt/ShownPixels.h"
#include "platform/Drops.h"
#include "platform/NavigationKey.h"
#include "platform/Surface.h"

namespace orrinet {

class SharpIcons;

class SurfaceWidget : public QWidget {
public:
    SurfaceWidget(Clock& clock, QWidget* parent = nullptr);
    ~SurfaceWidget() override;

    void setContent(std::shared_ptr<SurfaceContent> content);
    void setSink(std::shared_ptr<PointerEventSink> sink);
    const std::shared_ptr<SurfaceContent>& content() const { return content_; }
    // The process's one icon cache, shared by every surface (see StripPainter.h); nothing is
    // painted until it is set.
    void setIcons(SharpIcons* icons) {
        icons_ = icons;
        update();
    }

    // The pointer is at `local`, as the global pointer monitor saw it: reported to the sink as a
    // move when it is over the widget, or anywhere while a button is held, and the widget tracks
    // moves. Stands in for Qt's moves where the window does not take them.
    void pointerMovedTo(QPointF local);

    // Local files dragged over the widget (XDND, through Qt) are reported to `target`, which says
    // whether a drop is taken; one is only ever taken as a copy, so the source keeps its files.
    void setDropTarget(std::shared_ptr<DropTarget> target);

    // While set, the widget's key presses go here; it gets them while it grabs the keyboard.
    void setKeys(std::function<void(const KeyPress&)> keys) { keys_ = std::move(keys); }
    const std::function<void(const KeyPress&)>& keys() const { return keys_; }

    // Once `painted` is set, the widget keeps what it shows, its background included, in device
    // pixels, and calls `painted` after every paint: a window drawn above it can draw them under
    // its own. A widget that fills no background of its own keeps transparent pixels there.
    // Null while the widget is hidden or has not yet painted since it was last resized.
    std::optional<ShownPixels> shownPixels() const;
    void setPainted(std::function<void()> painted) {
        painted_ = std::move(painted);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void invalidate();
    void nextFrame();
    void send(const PointerEvent& event);
    void paintKept(const QRegion& region, const DisplayList& list);

    Clock& clock_;
    std::shared_ptr<SurfaceContent> content_;
    std::shared_ptr<PointerEventSink> sink_;
    SharpIcons* icons_ = nullptr;
    FramePacer pacer_;
    // The frame being repainted: its time, its records and the region they paint.
    struct Frame {
        TimePoint now;
        DisplayList list;
        QRegion painted;
    };
    std::optional<Frame> pending_;
    QRegion shown_;  // what the widget shows of its painted lists, in widget coordinates
    std::optional<QPointF> lastMove_;
    std::function<void(const KeyPress&)> keys_;
    std::shared_ptr<DropTarget> dropTarget_;
    std::vector<Path> draggedFiles_;  // of the drag over the widget, as it entered
    QImage pixels_;  // painted first, then copied to the widget
    std::uint64_t pixelsVersion_ = 0;
    std::function<void()> painted_;
};

}  // namespace orrinet
