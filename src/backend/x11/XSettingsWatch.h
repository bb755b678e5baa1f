#pragma once
// The desktop's icon theme as its XSETTINGS manager publishes it (Net/IconThemeName), and its
// look (the theme's name, Net/ThemeName, and Gtk/ApplicationPreferDarkTheme), told live:
// the manager's window announces each change with a PropertyNotify on _XSETTINGS_SETTINGS, and a
// new manager announces itself with a MANAGER client message on the root window. No polling.
// X11 only; without a manager there is nothing to tell.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/x11/X11Support.h"
#include "backend/x11/XcbEventFilter.h"

namespace orrinet::x11 {

class XSettingsWatch {
public:
    // `changed` runs with the theme's name now, if a manager names one, and on every change after.
    // On Qt's connection, whose events come through Qt's event filter.
    // `look` runs with the theme's name and the request for a dark look, each if the manager has
    // it, now and whenever either changes.
    XSettingsWatch(const Display& display, std::function<void(const std::string& iconTheme)> changed,
                   std::function<void(std::optional<std::string> theme, std::optional<bool> preferDark)> look = {});

private:
    void findManager();
    void readSettings();

    Display display_;
    std::function<void(const std::string&)> changed_;
    xcb_atom_t selection_ = XCB_ATOM_NONE, settings_ = XCB_ATOM_NONE, manager_ = XCB_ATOM_NONE;
    xcb_window_t owner_ = XCB_WINDOW_NONE;
    std::optional<std::string> theme_;
    std::function<void(std::optional<std::string>, std::optional<bool>)> look_;
    std::optional<std::pair<std::optional<std::string>, std::optional<bool>>> lookSeen_;
    std::unique_ptr<XcbEventFilter> filter_;
};

}  // namespace orrinet::x11
