#include "backend/desktop/InstalledApps.h"

// GIO before Qt: Qt's keyword macros break GIO's headers.
#include "backend/desktop/DesktopApps.h"
#include "backend/desktop/DesktopRoles.h"
#include "backend/desktop/WindowClassApps.h"
#include "backend/desktop/WindowMatching.h"

namespace orrinet::desktop {

struct EntriesReadAhead::Reading {
    std::future<DesktopIndex::Entries> entries = std::async(std::launch::async, &DesktopIndex::readEntries);
};

EntriesReadAhead::EntriesReadAhead() : reading_(std::make_unique<Reading>()) {}
EntriesReadAhead::~EntriesReadAhead() = default;

InstalledApps::InstalledApps(std::function<void()> changed, EntriesReadAhead* ahead)
    : index_(std::make_unique<DesktopIndex>(std::move(changed),
                                            ahead ? std::move(ahead->reading_->entries) : std::future<DesktopIndex::Entries>{})) {}

InstalledApps::~InstalledApps() = default;

std::optional<std::filesystem::path> InstalledApps::urlFor(const std::string& id) const {
    if (isWindowClassIdentifier(id)) return programOfIdentifier(id);
    if (auto path = installedAppPath(id)) return path;
    // Opening Terminal by its macOS identifier opens the desktop's terminal emulator.
    if (id == "com.apple.Terminal") {
        auto terminal = terminalApp();
        if (terminal) return entryFile(G_DESKTOP_APP_INFO(terminal.get()));
    }
    return std::nullopt;
}

std::optional<AppIdentity> InstalledApps::applicationOf(const std::string& id) const {
    // Qualified, because the plain name would find this member and recurse.
    return desktop::applicationOf(id);
}

std::optional<AppIdentity> InstalledApps::identify(const WindowFacts& window) const {
    return identifyWindow(window, *index_);
}

}  // namespace orrinet::desktop
