#!/usr/bin/env bash
# Named pipes stand where icons should be, inside an icon theme: a pinned app's entry names one
# by its theme name, a desktop file just downloaded names it too, and another entry names a pipe
# by its path. Orrinet paints its bar, opens the Downloads menu and "Choose from Applications…",
# and quits from its menu: no icon is opened where a pipe could block it.
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
mkdir -p "$XDG_DATA_HOME/icons/hicolor/48x48/apps" "$XDG_DATA_HOME/icons/hicolor/scalable/apps" "$HOME/Downloads"
mkfifo "$XDG_DATA_HOME/icons/hicolor/48x48/apps/pipe-icon.png" "$XDG_DATA_HOME/icons/hicolor/scalable/apps/pipe-icon.svg"
mkfifo "$E2E_ROOT/path-icon.png"
write_desktop_file test-themed-pipe "Themed Pipe" "xlogo" "pipe-icon"
write_desktop_file test-path-pipe "Path Pipe" "xlogo" "$E2E_ROOT/path-icon.png"
printf '[Desktop Entry]\nType=Application\nName=Downloaded\nExec=xlogo\nIcon=pipe-icon\n' >"$HOME/Downloads/downloaded.desktop"
printf 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
store_json '{"pinnedApps": ["test-themed-pipe", "test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1,
  "showDownloads": true, "NSStatusItem Preferred Position OrrinetStrip": 400}'
start_orrinet
geometry_of "$(bar_window)"
bx=$X by=$Y bh=$HEIGHT

# Painted: the second slot (xlogo's icon) is no longer the bar's plain background.
painted() {
  import -window root -crop 20x20+$((bx + 38))+$((by + 2)) +repage "$E2E_ROOT/slot.png" 2>/dev/null &&
    [ "$(convert "$E2E_ROOT/slot.png" -format '%k' info:)" -gt 1 ]
}
wait_for 10 painted || fail "the bar was never painted"

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm
# Two pinned slots, then Downloads after a separator: 8 + 30 + 30 + 10 + 11.
xdotool mousemove $((bx + 89)) $((by + bh / 2))
sleep 0.2
xdotool click 1
wait_for 5 menu_window >/dev/null || fail "no Downloads menu: Orrinet does not answer"
xdotool key Escape
wait_for 5 no_menu || fail "the Downloads menu did not close"

open_settings
click_named "Add"
sleep 0.3
xdotool key Down Return
chooser() { xdotool search --onlyvisible --name '^Choose Applications$' 2>/dev/null | head -1; }
wait_for 10 chooser >/dev/null || fail "the chooser did not open"
xdotool key Escape
wait_for 5 output_is "" chooser || fail "the chooser does not answer"
xdotool key Escape
wait_for 5 settings_hidden || fail "the settings window does not answer"

open_context_menu_at 2
# "Settings…", "Focus the Strip", then "Quit Orrinet".
xdotool key Down Down Down Return
wait_for 10 orrinet_ended || fail "Orrinet did not quit from its menu"
ORRINET_PID=""
echo PASS
