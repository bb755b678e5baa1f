#pragma once
// The desktop's own dock or panel on Linux: which one runs (from the clients' window classes and
// the window manager's name, which the window system's backend reads, then GSettings and xfconf), the commands that hide it and bring it back
// (LinuxDocks), and the terminal emulator the user pastes them into: the GNOME preference when
// it names one, else the x-terminal-emulator alternative, else xterm, launched through GIO, with
// the keys that paste in it.
// Looks only when asked (the settings window being shown); nothing runs in the background.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/desktop/LinuxDocks.h"
#include "platform/SystemDock.h"

namespace orrinet {

// What the display shows of the running desktop.
struct DisplayClues {
    std::vector<std::string> windowClasses;  // each client's WM_CLASS instance and class
    std::string windowManagerName;
};

class DesktopSystemDock : public SystemDock {
public:
    using ReadDisplay = std::function<DisplayClues()>;

    // Cheap: nothing is read until detect() or openTerminal().
    explicit DesktopSystemDock(ReadDisplay readDisplay) : readDisplay_(std::move(readDisplay)) {}

    std::optional<DockCommands> detect() override;
    void openTerminal() override;

    // What detect() looked at.
    DockEnvironment environment() const;
    // The terminal's command line (an absolute program path), or empty when none is found.
    static std::string terminalProgram();

private:
    ReadDisplay readDisplay_;
};

}  // namespace orrinet
