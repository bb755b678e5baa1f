#pragma once
// The workspace: installed and running applications, opening, revealing and hiding.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Image.h"
#include "platform/Subscription.h"

namespace orrinet {

using Path = std::filesystem::path;

struct RunningApplication {
    std::optional<std::string> bundleIdentifier;
    int activationPolicy = 0;  // 0 = regular; anything else counts only as running
    std::optional<Path> bundleURL;
    std::optional<std::string> localizedName;
    std::int64_t processIdentifier = 0;
    bool asksAttention = false;  // a window of it asks for the user's attention (its urgency hint)
    friend bool operator==(const RunningApplication&, const RunningApplication&) = default;
};

// didChangeInstalledApplications: applications were installed or removed, or their entries
// edited (a new name or icon).
enum class WorkspaceNotification {
    didLaunchApplication,
    didTerminateApplication,
    didActivateApplication,
    didChangeInstalledApplications
};

class Workspace {
public:
    virtual ~Workspace() = default;

    // Location of the installed application with this identifier, or none.
    virtual std::optional<Path> urlForApplication(const std::string& bundleIdentifier) = 0;
    // An image for any path; always present. Each call is a new image object.
    virtual Image iconForFile(const Path& path) = 0;

    // Running applications in the workspace's order (one snapshot per call).
    virtual std::vector<RunningApplication> runningApplications() = 0;
    virtual std::optional<RunningApplication> frontmostApplication() = 0;
    // The handler runs on the main thread once per notification.
    virtual Subscription addObserver(WorkspaceNotification name, std::function<void()> handler) = 0;

    // Launches, or brings forward a running application (all of its windows, when it was
    // hidden); returns at once, reports nothing. What this launches runs as the application
    // `bundleIdentifier`, whatever its windows say of themselves.
    virtual void openApplication(const Path& bundleURL, const std::string& bundleIdentifier) = 0;
    // Shows the items in the desktop's file manager; `failed` runs, later, if none could.
    virtual void activateFileViewerSelecting(const std::vector<Path>& urls, std::function<void()> failed) = 0;
    // Opens a file or folder in its default application; never runs it as a program.
    virtual void openURL(const Path& url) = 0;
    virtual std::vector<RunningApplication> runningApplicationsWithBundleIdentifier(const std::string& bundleIdentifier) = 0;
    virtual void hide(const RunningApplication& application) = 0;
};

// What this desktop offers where Orrinet names a macOS component.
class SystemCounterparts {
public:
    virtual ~SystemCounterparts() = default;
    // The built-in pinned identifiers, as this platform's own applications for the same roles.
    virtual std::vector<std::string> defaultApps(const std::vector<std::string>& builtIn) = 0;
    // The display name of a component: "Finder", "Terminal" or "macOS Dock".
    virtual std::string componentName(const std::string& macName) = 0;
};

}  // namespace orrinet
