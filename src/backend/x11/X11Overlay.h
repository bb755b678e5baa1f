#pragma once
// The overlay on X11: an override-redirect, never-focused, input-transparent ARGB window above
// the bar, drawn by the X server from icons uploaded once (it repaints on every pointer move).
// With a compositor it is truly translucent; without one, an XShape bounding shape of the pixels
// drawn at least half opaque, and of every mark, keeps the transparent parts from showing black.
// The shape is worked out on our side and sent only when it changes. Where the overlay lies over
// the bar, it draws the bar's own pixels under its icons and keeps that part whole, so the shape
// follows the icons only outside the bar: a shape of many small rectangles costs the server
// dearly each time it changes, and icons magnified over the bar make many.
// It switches live when a compositor starts or stops.

#include <QPalette>
#include <QRegion>
#include <QSize>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "backend/qt/FramePacer.h"
#include "backend/qt/ShownPixels.h"
#include "backend/x11/CompositorWatch.h"
#include "backend/x11/OwnConnection.h"
#include "backend/x11/RenderPainter.h"
#include "backend/x11/XcbHandles.h"
#include "platform/Panel.h"

namespace orrinet {

class SharpIcons;

// What shows under the overlay and how it looks there, if anything is known.
using Underlay = std::function<std::optional<ShownPixels>()>;

class X11Overlay : public Panel {
public:
    // Drawn on `connection`; `qt` tells when a compositor comes and goes.
    X11Overlay(Clock& clock, SharpIcons& icons, const x11::Display& qt, x11::OwnConnection& connection, Rect contentRect,
               Underlay underlay = {});
    ~X11Overlay() override;

    void setFrame(Rect frame, bool display) override;
    Rect frame() const override { return frame_; }
    bool isVisible() const override { return ordered_; }
    void orderFrontRegardless() override;
    void orderOut() override;
    void setContent(std::shared_ptr<SurfaceContent> content) override;

    xcb_window_t window() const { return window_.get(); }
    // Paints the whole frame again, if shown: the icons it was painted with are stale.
    void redraw();
    // The bar's colours, as it paints them (see X11BarFactory::setPalette); drawn again with them.
    void setPalette(const QPalette& palette);
    // What shows under it may have changed: drawn again, if shown, when it did.
    void underlayChanged();
    // Keeps this overlay in `shown` while it lives, for whoever redraws them all.
    void listIn(std::weak_ptr<std::vector<X11Overlay*>> shown);

private:
    void createWindow();
    void resizeBuffer(QSize size);
    void invalidate();
    void nextFrame();
    void paint(bool whole);
    void shapeTo(const DisplayList& list, const QRect& under);
    QRect underlayIn();
    bool seenThrough() const;
    void setComposited(bool composited);
    void present(const QRect& changed);
    void showWindow(bool show);
    void restSoon();

    Clock& clock_;
    x11::Display qt_;
    x11::OwnConnection& connection_;
    xcb_connection_t* c_;
    x11::FlushAtEnd flush_{c_};  // after every handle below
    x11::RenderPainter painter_;
    x11::WindowHandle window_;
    x11::PictureHandle windowPicture_;
    x11::PixmapHandle back_;  // the latest frame: copied to the window as it changes, and its background
    x11::PictureHandle backPicture_;
    std::uint8_t depth_ = 0;
    xcb_render_pictformat_t format_ = 0;  // the window's, and its frame buffer's
    bool translucent_ = false;  // the window has an alpha channel
    QSize size_;
    Rect frame_;
    QPoint origin_;  // the window's place on the screen, in device pixels
    double ratio_ = 1;
    bool ordered_ = false;  // shown, as far as the strip knows
    bool mapped_ = false;   // the window is on the screen: ordered and showing something
    std::shared_ptr<SurfaceContent> content_;
    FramePacer pacer_;
    std::shared_ptr<x11::OwnConnection::Work> frameAfterEvents_;
    bool afterEvent_ = false;  // the frame painting is one an event on our connection brought
    QTimer restTrim_;  // fires once when frames have stopped for a moment
    TimePoint lastFrame_{};
    QRect shown_;                    // the bounds of what the window shows, in its pixels
    std::optional<DisplayList> shownList_;  // what it was drawn from
    std::optional<QRegion> shape_;   // the bounding shape set, if one is
    std::unique_ptr<x11::CompositorWatch> compositor_;
    Underlay underlay_;
    x11::PictureHandle underPicture_;  // the underlay's pixels, as last uploaded
    std::uint64_t underVersion_ = 0;
    QRect underPlace_;  // where those lie over the window, in its pixels
    QRect under_;       // the part of the window they covered in the latest frame
    std::weak_ptr<std::vector<X11Overlay*>> listedIn_;
    std::optional<QPalette> palette_;
};

class X11OverlayFactory : public PanelFactory {
public:
    X11OverlayFactory(Clock& clock, SharpIcons& icons, const x11::Display& qt, x11::OwnConnection& connection,
                      Underlay underlay = {})
        : clock_(clock), icons_(icons), qt_(qt), connection_(connection), underlay_(std::move(underlay)) {}
    std::unique_ptr<Panel> makeOverlayPanel(Rect contentRect) override;
    // Redraws every overlay this factory made that still exists.
    void redrawAll();
    // Tells them all that what shows under them changed.
    void underlayChanged();
    // Their colours from now on, those made later too.
    void setPalette(const QPalette& palette);

private:
    std::shared_ptr<std::vector<X11Overlay*>> made_ = std::make_shared<std::vector<X11Overlay*>>();
    Clock& clock_;
    SharpIcons& icons_;
    x11::Display qt_;
    x11::OwnConnection& connection_;
    Underlay underlay_;
    std::optional<QPalette> palette_;
};

}  // namespace orrinet
