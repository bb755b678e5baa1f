#pragma once
// Which dock or panel of a Linux desktop runs, and the commands that hide it and bring it back.
// Knows the Xfce panel (xfconf channel "xfce4-panel"), Plank (GSettings
// net.launchpad.plank.dock.settings) and the GNOME Shell dock extensions Dash to Dock and Ubuntu
// Dock (GSettings org.gnome.shell.extensions.dash-to-dock). Pure: the caller gathers what runs.

#include <optional>
#include <string>
#include <vector>

#include "platform/SystemDock.h"

namespace orrinet {

struct DockEnvironment {
    std::vector<std::string> windowClasses;  // WM_CLASS instance and class names of the clients
    std::string windowManagerName;           // _NET_WM_NAME of the window manager, e.g. "GNOME Shell"
    std::vector<std::string> gnomeShellExtensions;  // enabled GNOME Shell extension UUIDs
    std::vector<int> xfcePanels;                    // /panels of the xfce4-panel channel; empty: unknown
    std::vector<std::string> plankDocks;            // enabled Plank docks; empty: unknown
    std::string terminalName;
    std::string pasteShortcut = "Shift+Insert";
};

std::optional<DockCommands> recogniseDock(const DockEnvironment& environment);

// The keys that paste in the terminal run by `program` (a path or a name). The command is put on
// both the clipboard and the primary selection, so either kind of paste brings it.
std::string terminalPasteShortcut(const std::string& program);

}  // namespace orrinet
