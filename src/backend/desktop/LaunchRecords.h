#pragma once
// The launches Orrinet made, so that their windows belong to the application that was asked
// for before any matching by window class: a terminal emulator running a program for its
// desktop entry (class XTerm, application Vim), or a program started for an application known
// by another class (`xterm` started for "wmclass:Foo@/usr/bin/xterm"). A window is a launch's
// by the startup id it carries (_NET_STARTUP_ID) or by its process being the launched one.
// Windows of processes Orrinet did not start fall through to the usual matching.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/desktop/WindowFacts.h"

namespace orrinet::desktop {

class LaunchRecords {
public:
    // The process `pid` (0: not known) was started, with `startupId` (empty: none), for `app`.
    void add(std::uint32_t pid, const std::string& startupId, AppIdentity app);
    // The application a window was launched for, or none.
    std::optional<AppIdentity> find(const WindowFacts& window) const;

private:
    struct Record {
        std::uint32_t pid = 0;
        std::optional<std::uint64_t> started;  // tells the launched process from a later one with its pid
        std::string startupId;
        AppIdentity app;
    };
    std::vector<Record> records_;
};

}  // namespace orrinet::desktop
