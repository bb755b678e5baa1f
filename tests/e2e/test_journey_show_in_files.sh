#!/usr/bin/env bash
# "Show in Files" on a desktop with no file manager at all (none on the session bus, no
# application for folders): Orrinet says so in a window of its own, which the user closes.
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet
message="No file manager could be opened to show X Logo."
# A window named "Orrinet" that is neither the bar nor the overlay.
alert_window() {
  local w
  for w in $(xdotool search --onlyvisible --name '^Orrinet$' 2>/dev/null); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_DOCK\|_DND' || { echo "$w"; return 0; }
  done
  return 1
}
alert_shown() { [ -n "$(alert_window)" ]; }
alert_gone() { ! alert_shown; }
alert_says() { /usr/bin/python3 "$(dirname "$0")/a11y_find.py" "$message" >/dev/null; }

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm
# X Logo's slot: the margin of 8, then half of its 20.
read_menu "Show in Files" open_context_menu_at 18
wait_for 10 alert_shown || { screenshot show-in-files-silent; fail "\"Show in Files\" with no file manager showed nothing"; }
wait_for 10 alert_says || fail "the window does not say \"$message\""
screenshot show-in-files-no-file-manager
xdotool windowactivate --sync "$(alert_window)" key Return
wait_for 10 alert_gone || fail "Return left the message open"

orrinet_alive || fail "Orrinet ended"
echo PASS
