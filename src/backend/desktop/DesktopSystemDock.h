#pragma once
// The desktop's own dock or panel on Linux/X11: which one runs (from the clients' WM_CLASS, the
// window manager's name, GSettings and xfconf), the commands that hide it and bring it back
// (LinuxDocks), and the terminal emulator the user pastes them into: the GNOME preference when
// it names one, else the x-terminal-emulator alternative, else xterm, launched through GIO.
// Looks only when asked (the settings window being shown); nothing runs in the background.

#include <optional>
#include <string>

#include "backend/desktop/LinuxDocks.h"
#include "platform/SystemDock.h"

namespace orrinet {

class DesktopSystemDock : public SystemDock {
public:
    // Cheap: nothing is read until detect() or openTerminal().
    DesktopSystemDock() = default;

    std::optional<DockCommands> detect() override;
    void openTerminal() override;

    // What detect() looked at; exposed for tests.
    static DockEnvironment environment();
    // The terminal's command line (an absolute program path), or empty when none is found.
    static std::string terminalProgram();
};

}  // namespace orrinet
