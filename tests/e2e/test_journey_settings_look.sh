#!/usr/bin/env bash
# What a user sees of the settings window: its title bar reads just "Orrinet Settings", and a row
# of the Apps list dragged to a new place looks like the row itself (its icon and name), not an
# empty bar. The dragged image is grabbed from its own window while the button is held.
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm

open_settings
window=$(settings_window)
title=$(xprop -id "$window" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME(UTF8_STRING) = "\(.*\)"$/\1/p')
[ "$title" = "Orrinet Settings" ] || fail "the title bar reads \"$title\""

found=$(wait_for 10 a11y_extents "X Logo") || fail "no row for X Logo"
read -r rx ry rw rh <<<"$found"
# The row as the window shows it, before the pointer comes near.
client_geometry_of "$window"
import -window "$window" -crop "${rw}x${rh}+$((rx - X))+$((ry - Y))" +repage "$E2E_ROOT/row.png"
# Pressed on the name, dragged down past Qt's drag distance in small steps.
xdotool mousemove $((rx + 60)) $((ry + rh / 2)) mousedown 1
for _ in 1 2 3 4 5 6; do
  xdotool mousemove_relative 0 4
  sleep 0.1
done
drag_window() {
  local w
  for w in $(xdotool search --onlyvisible --classname '^orrinet$' 2>/dev/null); do
    [ "$w" = "$window" ] && continue
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q '_DOCK\|_NET_WM_WINDOW_TYPE_DND' && continue
    xwininfo -id "$w" | grep -q "Override Redirect State: yes" && { echo "$w"; return 0; }
  done
  return 1
}
image=$(wait_for 5 drag_window) || { xdotool mouseup 1; fail "no dragged image shows"; }
sleep 0.3
import -window "$image" "$ORRINET_ARTIFACTS/settings-drag-image.png"
xdotool mouseup 1
size=$(identify -format %wx%h "$ORRINET_ARTIFACTS/settings-drag-image.png")
[ "$size" = "${rw}x${rh}" ] || fail "the dragged image is $size, the row ${rw}x${rh}"
# Pixel for pixel the row, give or take antialiasing: an empty bar differs almost everywhere.
differing=$(compare -metric AE -fuzz 15% "$E2E_ROOT/row.png" "$ORRINET_ARTIFACTS/settings-drag-image.png" null: 2>&1) || true
[ "${differing%%.*}" -le $((rw * rh / 50)) ] || fail "the dragged image differs from the row in $differing of $((rw * rh)) pixels"
orrinet_alive || fail "Orrinet died"
echo PASS
