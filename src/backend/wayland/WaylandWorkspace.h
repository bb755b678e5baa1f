#pragma once
// The workspace on a Wayland compositor. Installed applications are .desktop files (GIO); running
// ones are the compositor's toplevels grouped by app id and matched to desktop entries as X11's
// window classes are (an app id is a desktop file's name, or a window class); the frontmost is
// the one with the activated toplevel. Notifications come from the compositor's events. An
// application's windows are its toplevels, by title; its entry's actions come from GIO.

#include <functional>
#include <memory>
#include <string>

#include "platform/AppEntries.h"
#include "platform/AppWindows.h"
#include "platform/Workspace.h"

namespace orrinet::desktop {
class EntriesReadAhead;
struct StartupAnnouncer;
}  // namespace orrinet::desktop

namespace orrinet::wayland {
class Connection;
}

namespace orrinet {

class WaylandWorkspace final : public Workspace, public AppWindows, public AppEntries {
public:
    using ThemeHas = std::function<bool(const std::string& name)>;

    WaylandWorkspace(wayland::Connection& connection, ThemeHas themeHas, desktop::EntriesReadAhead* ahead,
                     const desktop::StartupAnnouncer& announce);
    ~WaylandWorkspace() override;
    WaylandWorkspace(const WaylandWorkspace&) = delete;
    WaylandWorkspace& operator=(const WaylandWorkspace&) = delete;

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
