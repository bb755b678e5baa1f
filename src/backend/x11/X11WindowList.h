#pragma once
// Which of our windows the display really shows at the status level: the bar, when it is mapped
// and no full-screen window above it covers it. Other windows are not listed: the core only
// asks whether the bar is on screen.

#include <functional>

#include "platform/WindowList.h"

class QWidget;

namespace orrinet {

class X11WindowList : public WindowList {
public:
    static constexpr std::int64_t statusLevel = 25;

    // `bar` answers the current bar window, or null.
    explicit X11WindowList(std::function<QWidget*()> bar) : bar_(std::move(bar)) {}
    std::optional<std::vector<WindowInfo>> onScreenWindows() override;
    std::int64_t statusWindowLevel() override { return statusLevel; }

private:
    std::function<QWidget*()> bar_;
};

}  // namespace orrinet
