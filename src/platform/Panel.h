#pragma once
// The overlay panel: borderless, transparent, click-through, above the menu bar, never focused.

#include <memory>

#include "platform/Geometry.h"
#include "platform/Surface.h"

namespace orrinet {

class Panel {
public:
    virtual ~Panel() = default;
    virtual void setFrame(Rect frame, bool display) = 0;
    virtual Rect frame() const = 0;
    virtual bool isVisible() const = 0;
    virtual void orderFrontRegardless() = 0;
    virtual void orderOut() = 0;
    virtual void setContent(std::shared_ptr<SurfaceContent> content) = 0;
};

class PanelFactory {
public:
    virtual ~PanelFactory() = default;
    // A panel at `contentRect` that ignores every mouse event, one level above the status bar.
    virtual std::unique_ptr<Panel> makeOverlayPanel(Rect contentRect) = 0;
};

}  // namespace orrinet
