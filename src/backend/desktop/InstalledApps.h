#pragma once
// The installed applications as a window system's workspace needs them, with no GIO in its
// interface: where an identity leads, and which application a window belongs to. Kept current
// as applications are installed or removed.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backend/desktop/WindowFacts.h"

namespace orrinet::desktop {

class DesktopIndex;

// The installed applications read on a thread of their own from the moment this is made, for
// the InstalledApps made later: start-up reads them while Qt starts. Waits for the reading
// when it goes unused.
class EntriesReadAhead {
public:
    EntriesReadAhead();
    ~EntriesReadAhead();
    EntriesReadAhead(const EntriesReadAhead&) = delete;
    EntriesReadAhead& operator=(const EntriesReadAhead&) = delete;

private:
    friend class InstalledApps;
    struct Reading;
    std::unique_ptr<Reading> reading_;
};

class InstalledApps {
public:
    // `changed` runs after applications were installed or removed. `ahead`, when given, has
    // the first reading under way.
    explicit InstalledApps(std::function<void()> changed, EntriesReadAhead* ahead = nullptr);
    ~InstalledApps();
    InstalledApps(const InstalledApps&) = delete;
    InstalledApps& operator=(const InstalledApps&) = delete;

    // The .desktop file of an installed application, the program of one known by its window
    // class; for Terminal's macOS identifier, the desktop's terminal emulator.
    std::optional<std::filesystem::path> urlFor(const std::string& id) const;
    // The application an identity names, as a window of it would be identified; none for an
    // identity that is neither installed nor a window class's.
    std::optional<AppIdentity> applicationOf(const std::string& id) const;
    // See identifyWindow (WindowMatching.h).
    std::optional<AppIdentity> identify(const WindowFacts& window) const;

private:
    std::unique_ptr<DesktopIndex> index_;
};

}  // namespace orrinet::desktop
