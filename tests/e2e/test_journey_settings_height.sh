#!/usr/bin/env bash
# With the settings window open, a user keeps two running apps in Orrinet and removes two pinned
# ones. After each single edit the window has the height of its content at once: the footer's
# "Quit Orrinet" button stays as far above the window's bottom edge as when the window opened,
# neither cut off (after an add) nor floating over blank space (after a removal).
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
xclock &
E2E_PIDS+=($!)
wait_for 10 client_window XClock >/dev/null || fail "xclock did not show"
xterm &
E2E_PIDS+=($!)
wait_for 10 client_window XTerm >/dev/null || fail "xterm did not show"
start_orrinet

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm

pinned_count() { python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["pinnedApps"]))' "$(store_file)" 2>/dev/null; }
pinned_count_is() { [ "$(pinned_count)" = "$1" ]; }

# Window bottom minus the bottom of the footer's last row, in screen pixels.
footer_gap() {
  local found qx qy qw qh
  found=$(a11y_extents "Quit Orrinet") || return 1
  read -r qx qy qw qh <<<"$found"
  geometry_of "$window"
  echo $((Y + HEIGHT - qy - qh))
}
gap_is_reference() { [ "$(footer_gap)" = "$reference" ]; }
check_height() {  # what was just done
  wait_for 3 gap_is_reference ||
    fail "after $1 the window is $HEIGHT high and the footer ends $(footer_gap) px above its bottom, not $reference"
  import -window "$window" "$ORRINET_ARTIFACTS/settings-height-$2.png"
}

open_settings
window=$(settings_window)
reference=$(wait_for 10 footer_gap) || fail "no \"Quit Orrinet\" button through the accessibility bus"
[ "$reference" -ge 4 ] && [ "$reference" -le 24 ] || fail "the footer ends $reference px above the window's bottom"

# Keep the first running app (after the pinned slot and the group separator): "Keep in Orrinet".
open_context_menu_at 58
xdotool key Down Down Return
wait_for 5 pinned_count_is 2 || fail "the running app was not kept"
check_height "keeping one app" 1
open_context_menu_at 88
xdotool key Down Down Return
wait_for 5 pinned_count_is 3 || fail "the second running app was not kept"
check_height "keeping a second app" 2

remove_row() {  # app name
  local found rx ry rw rh
  found=$(wait_for 10 a11y_extents "$1") || fail "no row for $1"
  read -r rx ry rw rh <<<"$found"
  xdotool mousemove $((rx + rw - 18)) $((ry + rh / 2))
  sleep 0.3
  xdotool click 1
}
remove_row "X Logo"
wait_for 5 pinned_count_is 2 || fail "X Logo was not removed"
check_height "removing one app" 3
remove_row "Clock"
wait_for 5 pinned_count_is 1 || fail "Clock was not removed"
check_height "removing a second app" 4
orrinet_alive || fail "Orrinet died"
echo PASS
