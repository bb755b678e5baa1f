#pragma once
// The workspace on an X11 desktop. Installed applications are .desktop files (GIO); running
// ones are the clients of _NET_CLIENT_LIST grouped by application and process; the frontmost
// is the owner of _NET_ACTIVE_WINDOW. Launch, termination and activation notifications come
// from X property events, never from polling. Applications without a .desktop file are known
// by their window class and program (see WindowClassApps.h). Windows of what Orrinet launched
// belong to the application it was launched for, before any matching (see LaunchRecords.h).
//
// It also lists an application's windows by title (_NET_WM_NAME, else WM_NAME), brings one
// forward (_NET_ACTIVE_WINDOW) and closes one as the window manager's close button does
// (_NET_CLOSE_WINDOW, or WM_DELETE_WINDOW where the manager takes no such request); and offers what
// a desktop entry offers (desktop/EntryOffers.h), launched like the application itself.
//
// Construct after the QApplication, with Qt's own X connection (its events come through Qt's
// event filter) and on Qt's event loop. Not copyable; keep it for the life of the process.

#include <xcb/xcb.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "backend/desktop/GioLauncher.h"
#include "backend/x11/X11Support.h"
#include "platform/AppEntries.h"
#include "platform/AppWindows.h"
#include "platform/Workspace.h"

namespace orrinet::desktop {
class EntriesReadAhead;
}

namespace orrinet {

class X11Workspace final : public Workspace, public AppWindows, public AppEntries {
public:
    // Whether the icon themes have an icon of a given name; empty: ask Qt (see AppIcons.h).
    using ThemeHas = std::function<bool(const std::string& name)>;

    // Launches are announced through `announce`. `ahead`, when given, has the installed
    // applications' first reading under way.
    X11Workspace(const x11::Display& display, desktop::StartupAnnouncer announce, ThemeHas themeHas = {},
                 desktop::EntriesReadAhead* ahead = nullptr);
    ~X11Workspace() override;
    X11Workspace(const X11Workspace&) = delete;
    X11Workspace& operator=(const X11Workspace&) = delete;

    std::optional<Path> urlForApplication(const std::string& bundleIdentifier) override;
    Image iconForFile(const Path& path) override;
    std::vector<RunningApplication> runningApplications() override;
    std::optional<RunningApplication> frontmostApplication() override;
    Subscription addObserver(WorkspaceNotification name, std::function<void()> handler) override;
    void openApplication(const Path& bundleURL, const std::string& bundleIdentifier) override;
    void activateFileViewerSelecting(const std::vector<Path>& urls, std::function<void()> failed) override;
    void openURL(const Path& url) override;
    std::vector<RunningApplication> runningApplicationsWithBundleIdentifier(const std::string& bundleIdentifier) override;
    void hide(const RunningApplication& application) override;

    // AppWindows.
    std::vector<AppWindow> windowsOf(const Path& bundleURL, const std::string& bundleIdentifier) override;
    void bringForward(std::uint64_t window) override;
    void close(std::uint64_t window) override;

    // AppEntries.
    std::vector<AppEntryAction> actionsOf(const Path& bundleURL) override;
    void launchAction(const Path& bundleURL, const std::string& bundleIdentifier, const std::string& action) override;
    std::vector<std::string> contentTypesOf(const Path& bundleURL) override;
    void openFiles(const Path& bundleURL, const std::string& bundleIdentifier, const std::vector<Path>& files) override;
    std::string contentTypeOfFile(const Path& file) override;
    bool contentTypeIsA(const std::string& type, const std::string& super) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace orrinet
