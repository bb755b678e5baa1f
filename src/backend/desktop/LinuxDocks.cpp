/*
 * Turns a description of the running desktop into shell commands, as text for the user to paste,
 * that hide its dock and bring it back. recogniseDock picks one dock from the window classes, the
 * window manager's name and the enabled extensions, and a builder for that dock fills in the
 * commands and their translated descriptions. The terminal's name and paste keys are added
 * afterwards, the same way for each dock. Nothing is executed here.
 */
#include "backend/desktop/LinuxDocks.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Translate.h"

namespace orrinet {

namespace {

// Ignores case for ASCII names. The lambda takes unsigned char because std::tolower is undefined
// for negative values, which a plain char can hold.
bool sameText(std::string a, std::string b) {
    auto lower = [](std::string s) {
        std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
        return s;
    };
    return lower(std::move(a)) == lower(std::move(b));
}

bool hasWindowClass(const DockEnvironment& e, const std::string& name) {
    return std::any_of(e.windowClasses.begin(), e.windowClasses.end(),
                       [&](const std::string& c) { return sameText(c, name); });
}

// Puts the separator between parts: {"a", "b"} with " && " gives "a && b". No parts give an empty
// string.
std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : separator) + p;
    return out;
}

// With panels {1, 2} the hide text sets panel-1 && panel-2, stopping at the first failure, while
// the show text separates its resets with ";" so that one failing does not keep the other from
// running. An unknown panel list is taken to be panel 1 alone.
DockCommands xfcePanel(const DockEnvironment& e) {
    // Every panel, so that the one at the bottom (the dock of the default layout) goes too.
    std::vector<int> panels = e.xfcePanels.empty() ? std::vector<int>{1} : e.xfcePanels;
    std::vector<std::string> hide, show;
    for (int id : panels) {
        const std::string property = "xfconf-query -c xfce4-panel -p /panels/panel-" + std::to_string(id) +
                                     "/autohide-behavior";
        // -n creates the property when it does not exist yet, and needs the type given by -t to do
        // so.
        hide.push_back(property + " -n -t uint -s 2");  // 2: always hide
        show.push_back(property + " -r");               // back to the default: never hide
    }
    return {translate("SystemDock", "Xfce Panel"), joined(hide, " && "),
            translate("SystemDock", "Slides away until you touch its screen edge"), joined(show, "; "),
            translate("SystemDock", "Brings the Xfce Panel back to normal"), "", ""};
}

// Addresses one dock only, the first enabled, or "dock1" when none is known. The name becomes part
// of the path of a relocatable GSettings schema, so each dock has its own settings.
DockCommands plank(const DockEnvironment& e) {
    const std::string dock = e.plankDocks.empty() ? "dock1" : e.plankDocks.front();
    const std::string schema = "net.launchpad.plank.dock.settings:/net/launchpad/plank/docks/" + dock + "/";
    // Like the macOS Dock with a 1000 s reveal delay: hidden, and hovering does not bring it back.
    return {translate("SystemDock", "Plank dock"),
            "gsettings set " + schema + " hide-mode 'auto' && gsettings set " + schema + " unhide-delay 1000000",
            translate("SystemDock", "Stays hidden, even when you hover its screen edge"),
            "gsettings reset " + schema + " hide-mode; gsettings reset " + schema + " unhide-delay",
            translate("SystemDock", "Brings the Plank dock back to normal"),
            "",
            ""};
}

// Both GNOME extensions share this schema, so only the displayed name differs. The reset commands
// return the keys to their defaults, not to values the user had set before hiding.
DockCommands gnomeDock(const std::string& name) {
    const std::string schema = "org.gnome.shell.extensions.dash-to-dock";
    return {name,
            "gsettings set " + schema + " dock-fixed false && gsettings set " + schema +
                " autohide true && gsettings set " + schema + " intellihide false",
            translate("SystemDock", "Slides away until you touch its screen edge"),
            "gsettings reset " + schema + " dock-fixed; gsettings reset " + schema + " autohide; gsettings reset " +
                schema + " intellihide",
            formatText(translate("SystemDock", "Brings the %1 back to normal"), {name}),
            "",
            ""};
}

}  // namespace

// Reduces the program to a bare lower-case name and looks it up: "/usr/bin/gnome-terminal.wrapper"
// becomes "gnome-terminal", which gives Ctrl+Shift+V. Without a slash, find_last_of returns npos,
// and adding 1 wraps to 0, keeping the whole name.
std::string terminalPasteShortcut(const std::string& program) {
    std::string name = program.substr(program.find_last_of('/') + 1);
    // The size check keeps a name that is nothing but a suffix from becoming empty.
    for (std::string_view suffix : {std::string_view(".wrapper"), std::string_view(".real")})
        if (name.size() > suffix.size() && name.ends_with(suffix)) name.resize(name.size() - suffix.size());
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    // Terminals that bind Ctrl+Shift+V to paste the clipboard: the VTE family (GNOME Terminal,
    // Tilix, Terminator, ...), Konsole, xfce4-terminal and the newer GPU terminals.
    static const std::vector<std::string> ctrlShiftV = {
        "gnome-terminal", "kgx",    "tilix",    "terminator", "mate-terminal", "lxterminal", "sakura",
        "guake",          "tilda",  "terminal", "xfce4-terminal", "konsole", "qterminal", "deepin-terminal",
        "kitty",          "alacritty", "foot",  "footclient", "wezterm", "terminology", "cool-retro-term"};
    if (std::find(ctrlShiftV.begin(), ctrlShiftV.end(), name) != ctrlShiftV.end()) return "Ctrl+Shift+V";
    // xterm, uxterm, lxterm, rxvt, urxvt, st and whatever is not known: in xterm Ctrl+Shift+V types
    // ^V, while Shift+Insert pastes the primary selection here and in nearly every other terminal.
    return "Shift+Insert";
}

// The first match wins, so a Plank window is preferred over an Xfce panel running beside it.
// Window classes are compared without regard to case, the window manager's name and extension
// UUIDs exactly. GNOME Shell with neither extension enabled gives no result.
std::optional<DockCommands> recogniseDock(const DockEnvironment& e) {
    std::optional<DockCommands> found;
    if (hasWindowClass(e, "plank")) {
        found = plank(e);
    } else if (hasWindowClass(e, "xfce4-panel")) {
        found = xfcePanel(e);
    } else if (e.windowManagerName == "GNOME Shell") {
        const auto& ext = e.gnomeShellExtensions;
        auto enabled = [&](const char* uuid) { return std::find(ext.begin(), ext.end(), uuid) != ext.end(); };
        if (enabled("ubuntu-dock@ubuntu.com"))
            found = gnomeDock("Ubuntu Dock");
        else if (enabled("dash-to-dock@micxgx.gmail.com"))
            found = gnomeDock("Dash to Dock");
    }
    if (found) {
        found->terminalName = e.terminalName.empty() ? translate("SystemDock", "The terminal") : e.terminalName;
        found->pasteShortcut = e.pasteShortcut;
    }
    return found;
}

}  // namespace orrinet
