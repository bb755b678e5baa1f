#!/usr/bin/env bash
# The settings window end to end: opened from the strip's "Settings…" item, the icon-size slider
# moved with real key presses (the bar narrows and "iconSize" is stored), an app removed with
# its row's button (its row found through the accessibility bus), Escape closes, and opening again
# brings back the same window. A screenshot of the window goes to $ORRINET_ARTIFACTS.
source "$(dirname "$0")/lib.sh"

start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"]}'
start_orrinet

stored() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get(sys.argv[2]))' "$(store_file)" "$1" 2>/dev/null; }

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm

# The right end of the strip is the Downloads slot: its menu holds "Settings…" first.
open_settings_from_downloads() {
  geometry_of "$(bar_window)"
  open_settings $((WIDTH - 3))
}

open_settings_from_downloads
window=$(settings_window)
geometry_of "$window"
[ "$WIDTH" -eq 380 ] || fail "the window is $WIDTH wide"
screenshot_window() { import -window "$window" "$ORRINET_ARTIFACTS/$1.png"; }
sleep 0.5
screenshot_window settings-window

# The icon-size slider holds the focus first: Home takes it to its smallest size.
geometry_of "$(bar_window)"
bar_before=$WIDTH
xdotool windowactivate --sync "$window" key Home
icon_size_is_14() { [ "$(stored iconSize)" = "14.0" ] || [ "$(stored iconSize)" = "14" ]; }
wait_for 5 icon_size_is_14 || fail "iconSize was not stored as 14 (it is $(stored iconSize))"
geometry_of "$(bar_window)"
[ "$WIDTH" -lt "$bar_before" ] || fail "the bar did not narrow ($bar_before -> $WIDTH)"

# Remove "X Logo" with its row's button, at the right end of its row (the row is found through the
# accessibility bus; the button itself lives inside the list's row and is not listed there).
read -r rx ry rw rh < <(/usr/bin/python3 "$(dirname "$0")/a11y_find.py" "X Logo" "Orrinet Settings") || fail "no row for X Logo"
xdotool mousemove $((rx + rw - 18)) $((ry + rh / 2))
sleep 0.3
screenshot_window remove-button-hovered
xdotool click 1
only_clock_pinned() { [ "$(stored pinnedApps)" = "['test-xclock']" ]; }
wait_for 5 only_clock_pinned || fail "X Logo was not removed: $(stored pinnedApps)"

# Escape closes (hides) it; "Settings…" brings back the same window. Alt+Q before it is no
# shortcut: had it quit, nothing after would answer.
xdotool windowactivate --sync "$window" key alt+q Escape
wait_for 5 settings_hidden || fail "Escape did not close"
open_settings_from_downloads
[ "$(settings_window)" = "$window" ] || fail "a new window was made: $window, now $(xdotool search --name "^Orrinet Settings$" | tr "\n" " ")"
orrinet_alive || fail "orrinet died"

echo "settings end to end: passed"
