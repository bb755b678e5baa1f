#pragma once
// The overlay on Wayland: a layer surface on the compositor's overlay layer, above every window
// and panel, with an empty input region (click-through), painted by Qt's painter with the bar's
// own drawing functions, with magnified icons on whole pixels from rasters of their own size (its
// own cache of them). The compositor blends it: truly translucent, no shape to keep.
//
// Frames are paced to the surface's frame callbacks: a frame is painted only once the compositor
// has shown the one before, so that moves faster than the display never queue frames it would
// drop, and a surface the compositor does not show costs nothing.

#include <QWidget>
#include <memory>

#include "backend/wayland/LayerSurface.h"
#include "platform/Panel.h"
#include "platform/Time.h"

namespace orrinet {

class IconRasterizer;

class WaylandOverlay : public Panel {
public:
    WaylandOverlay(wayland::Connection& connection, Clock& clock, IconRasterizer& rasterizer, Rect contentRect);
    ~WaylandOverlay() override;

    void setFrame(Rect frame, bool display) override;
    Rect frame() const override { return frame_; }
    bool isVisible() const override { return ordered_; }
    void orderFrontRegardless() override;
    void orderOut() override;
    void setContent(std::shared_ptr<SurfaceContent> content) override;

    // Paints the whole frame again, if shown: the icons it was painted with are stale.
    void redraw();
    class View;

private:
    void invalidate();
    void frameNow();
    void frameDone();
    wayland::LayerPlace placeOf(const QRect& geometry) const;

    wayland::Connection& connection_;
    std::unique_ptr<View> view_;
    std::unique_ptr<wayland::LayerSurface> layer_;  // while shown
    wayland::Handle<wl_callback> frameCallback_;
    std::shared_ptr<SurfaceContent> content_;
    Rect frame_;
    bool ordered_ = false;
    bool wanted_ = false;     // a frame is wanted once the compositor shows the one before
    bool scheduled_ = false;  // a frame is posted to the event loop
};

class WaylandOverlayFactory : public PanelFactory {
public:
    WaylandOverlayFactory(wayland::Connection& connection, Clock& clock, IconRasterizer& rasterizer)
        : connection_(connection), clock_(clock), rasterizer_(rasterizer) {}
    std::unique_ptr<Panel> makeOverlayPanel(Rect contentRect) override;

private:
    wayland::Connection& connection_;
    Clock& clock_;
    IconRasterizer& rasterizer_;
};

}  // namespace orrinet
