#!/usr/bin/env bash
# Someone's desktop entry names a named pipe as its icon. Orrinet still paints its bar, opens its
# settings window (whose Apps list shows the pinned app's icon) and its menu, and quits from it:
# an icon is read only from a regular file, never by a blocking open.
source "$(dirname "$0")/lib.sh"
start_session
mkfifo "$E2E_ROOT/icon.fifo"
write_desktop_file test-pipe "Pipe" "xlogo" "$E2E_ROOT/icon.fifo"
store_json '{"pinnedApps": ["test-pipe", "test-xlogo"], "iconSize": 20, "spacing": 10, "showDownloads": false}'
start_orrinet
geometry_of "$(bar_window)"
bx=$X

# Painted: the second slot (xlogo's icon) is no longer the bar's plain background.
painted() {
  import -window root -crop 20x20+$((bx + 38))+2 +repage "$E2E_ROOT/slot.png" 2>/dev/null &&
    [ "$(convert "$E2E_ROOT/slot.png" -format '%k' info:)" -gt 1 ]
}
wait_for 10 painted || fail "the bar was never painted"
screenshot fifo-icon-bar

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm
# A right-click beyond the slots gives the strip's own menu: its first item opens the settings
# window, whose Apps list has a row for the pinned app; its last item quits.
open_settings 64
screenshot fifo-icon-settings
xdotool key ctrl+w
wait_for 5 settings_hidden || fail "the settings window does not answer"
xdotool mousemove $((bx + 64)) 12 click 3
wait_for 5 menu_window >/dev/null || fail "no menu: Orrinet does not answer"
xdotool key Up Return
orrinet_gone() { ! kill -0 "$ORRINET_PID" 2>/dev/null; }
wait_for 5 orrinet_gone || fail "Orrinet did not quit from its menu"
echo PASS
