#!/usr/bin/env bash
# A user keeps a running app in Orrinet from its slot's menu ("Keep in Orrinet"), moves it to the
# front with "Move Right" and "Move Left", quits and starts Orrinet again: the stored order and the
# icons on the strip are the ones the user left.
source "$(dirname "$0")/lib.sh"
start_session
store_json '{"pinnedApps": ["test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
xclock &
E2E_PIDS+=($!)
wait_for 10 client_window XClock >/dev/null || fail "xclock did not show"
start_orrinet

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm

pinned() { python3 -c 'import json, sys; print(" ".join(json.load(open(sys.argv[1]))["pinnedApps"]))' "$(store_file)"; }
pinned_is() { [ "$(pinned)" = "$1" ]; }
# Slot $1's icon as the strip shows it, with the pointer away from the strip.
grab_slot() {
  xdotool mousemove 600 500
  sleep 0.5
  geometry_of "$(bar_window)"
  import -window root -crop "20x${HEIGHT}+$((X + 8 + 30 * $1))+$Y" +repage "$E2E_ROOT/$2.png"
}
same_image() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = "0" ]; }

# The running Clock sits after the pinned X Logo and the group separator.
open_context_menu_at 58
xdotool key Down Down Return  # "Show Clock", then "Keep in Orrinet"
wait_for 5 pinned_is "test-xlogo test-xclock" || fail "Keep in Orrinet: $(pinned)"
grab_slot 0 logo
grab_slot 1 clock
same_image "$E2E_ROOT/logo.png" "$E2E_ROOT/clock.png" && fail "the two slots look alike"

open_context_menu_at 48
xdotool key Down Down Down Return  # "Remove from Orrinet", then "Move Left"
wait_for 5 pinned_is "test-xclock test-xlogo" || fail "Move Left: $(pinned)"
open_context_menu_at 18
xdotool key Down Down Down Return  # "Remove from Orrinet", then "Move Right"
wait_for 5 pinned_is "test-xlogo test-xclock" || fail "Move Right: $(pinned)"
open_context_menu_at 48
xdotool key Down Down Down Return
wait_for 5 pinned_is "test-xclock test-xlogo" || fail "Move Left again: $(pinned)"

# Quit from the strip's menu and start again.
open_context_menu_at 2
xdotool key Down Down Down Return  # "Settings…", "Focus the Strip", then "Quit Orrinet"
wait_for 10 orrinet_ended || fail "Orrinet did not quit"
start_orrinet
pinned_is "test-xclock test-xlogo" || fail "the order after the restart: $(pinned)"
grab_slot 0 first
grab_slot 1 second
screenshot pin-reorder-restarted
same_image "$E2E_ROOT/first.png" "$E2E_ROOT/clock.png" || fail "the first slot after the restart is not the Clock"
same_image "$E2E_ROOT/second.png" "$E2E_ROOT/logo.png" || fail "the second slot after the restart is not X Logo"
echo PASS
