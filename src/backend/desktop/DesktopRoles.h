#pragma once
// The user's own applications for the roles Orrinet names after macOS applications, from the
// desktop's MIME defaults. On a bare machine any of them may be missing.

#include <optional>
#include <string>

#include "backend/desktop/DesktopApps.h"

namespace orrinet::desktop {

// The desktop application for the role of a macOS application identifier ("com.apple.finder",
// "com.apple.Safari", "com.apple.mail", "com.apple.iCal", "com.apple.Notes", "com.apple.Music",
// "com.apple.Terminal"), or null when the role has none or the identifier names no role.
GObjectPtr<GAppInfo> appForRole(const std::string& macIdentifier);

// The terminal emulator: the program behind x-terminal-emulator, else an installed
// application in the TerminalEmulator category.
GObjectPtr<GAppInfo> terminalApp();

// Whether GIO may look up a default application now: a pipe where it reads its MIME lists, the
// MIME database or an entry those lists name would block it. When not, one line on stderr says
// what `what` could not be looked up and why; the caller goes on as if there were no default.
bool mimeLookupIsSafe(const std::string& what);

}  // namespace orrinet::desktop
