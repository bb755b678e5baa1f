#pragma once
// The strip's three menus (the right-click menu, the Downloads menu and the overflow menu) shown,
// and the action of every item chosen. A menu is shown without waiting for it: its chosen item is
// performed when it closes, and `Links::closed` hears of every menu that closes, chosen or not.
// One menu at a time: a Downloads listing that comes back after a newer menu was asked for is
// dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/DockModel.h"
#include "platform/Menu.h"
#include "platform/Platform.h"
#include "strip/SlotLayout.h"

namespace orrinet {

class StripMenus : public std::enable_shared_from_this<StripMenus> {
public:
    struct Links {
        std::function<const SlotLayout&()> slots;  // the slots as they are now
        std::function<void(const DockApp&)> openApp;
        std::function<void()> focusStrip;
        std::function<void()> openSettings;
        // The number `requests` gave the menu, and whether its item opened something (an app, a
        // file, a folder, the settings window).
        std::function<void(std::uint64_t request, bool openedSomething)> closed;
    };
    StripMenus(const Platform& platform, std::shared_ptr<DockModel> dock, StatusItem& item, Path downloadsFolder,
               Image downloadsIcon, Links links);

    // Each at `where` in the strip's points. The right-click menu is for the slot there; the
    // Downloads folder is listed on the worker first; the overflow menu lists the slots that do
    // not fit on the screen.
    void showContextMenu(Point where);
    void showDownloadsMenu(Point where);
    void showOverflowMenu(Point where);
    void perform(const MenuItem& item);
    // How many menus have been asked for, the newest one's number.
    std::uint64_t requests() const { return requests_; }

private:
    void show(Menu menu, MenuPlacement placement);
    void moveApp(const DockApp& app, int step);
    void revealApp(const DockApp& app);
    void hideApp(const DockApp& app);
    void quitApp(const DockApp& app);
    void openURL(const MenuItem& sender);

    const Platform& platform_;
    const std::shared_ptr<DockModel> dock_;
    StatusItem& item_;
    const Path downloadsFolder_;
    const Image downloadsIcon_;
    Links links_;
    std::uint64_t requests_ = 0;
};

}  // namespace orrinet
