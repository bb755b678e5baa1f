#pragma once
// The desktop's own dock or panel, which the settings window helps the user hide and bring back.
// Orrinet never runs the commands: it only hands them to the user as text.

#include <optional>
#include <string>

namespace orrinet {

struct DockCommands {
    std::string dockName;  // e.g. "macOS Dock", "Xfce Panel", "Plank"
    std::string hideCommand;
    std::string hideCaption;
    std::string showCommand;
    std::string showCaption;
    std::string terminalName;   // the terminal the command is pasted into
    std::string pasteShortcut;  // that terminal's paste keys, e.g. "Ctrl+Shift+V"
    friend bool operator==(const DockCommands&, const DockCommands&) = default;
};

class SystemDock {
public:
    virtual ~SystemDock() = default;
    // Which dock or panel runs now and how to hide and restore it; none when none is recognised.
    // Asked when the settings window is shown, never on a timer.
    virtual std::optional<DockCommands> detect() = 0;
    // Launches the terminal, or brings it forward; returns at once, reports nothing.
    virtual void openTerminal() = 0;
};

}  // namespace orrinet
