#pragma once
// The overlay on X11: an override-redirect, never-focused, input-transparent ARGB window above
// the bar. With a compositor it is truly translucent; without one, an XShape bounding mask of
// what is drawn keeps the transparent parts from showing black. It switches live when a
// compositor starts or stops.

#include <QRegion>
#include <memory>

#include "backend/x11/CompositorWatch.h"
#include "backend/x11/XcbEventFilter.h"
#include "platform/Panel.h"

namespace orrinet {

class SharpIcons;
class SurfaceWidget;

class X11Panel : public Panel {
public:
    X11Panel(Clock& clock, SharpIcons& icons, Rect contentRect);
    ~X11Panel() override;

    void setFrame(Rect frame, bool display) override;
    Rect frame() const override { return frame_; }
    bool isVisible() const override;
    void orderFrontRegardless() override;
    void orderOut() override;
    void setContent(std::shared_ptr<SurfaceContent> content) override;

    QWidget* widget() const;

private:
    void applyWindowType();
    // Returns the request's sequence number when it sent a new shape.
    std::optional<unsigned> shapeTo(const DisplayList& list, bool flush = true);
    void setComposited(bool composited);

    std::unique_ptr<SurfaceWidget> widget_;
    Rect frame_;
    std::unique_ptr<x11::CompositorWatch> compositor_;
    std::optional<QRegion> shape_;  // the bounding shape set last; none while unshaped
    DisplayList lastList_;
    std::optional<unsigned> framedShape_;  // a shape sent just before a whole frame
    std::unique_ptr<x11::XcbEventFilter> exposeFilter_;
};

class X11PanelFactory : public PanelFactory {
public:
    X11PanelFactory(Clock& clock, SharpIcons& icons) : clock_(clock), icons_(icons) {}
    std::unique_ptr<Panel> makeOverlayPanel(Rect contentRect) override;

private:
    Clock& clock_;
    SharpIcons& icons_;
};

}  // namespace orrinet
