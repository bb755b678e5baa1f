#pragma once

namespace orrinet {

// An ordinary window that a backend builds from content the core describes.
class Window {
public:
    virtual ~Window() = default;
    virtual void center() = 0;
    virtual void makeKeyAndOrderFront() = 0;
    // As if its close button were pressed: the window hides and keeps its content.
    virtual void performClose() = 0;
    virtual bool isVisible() const = 0;
};

}  // namespace orrinet
