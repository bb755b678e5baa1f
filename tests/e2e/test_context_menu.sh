#!/usr/bin/env bash
# A right-click on a pinned application opens its context menu; "Remove from Orrinet" removes it
# from the strip and writes the store.
source "$(dirname "$0")/lib.sh"
start_session
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet
geometry_of "$(bar_window)"
bx=$X

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm

xdotool mousemove $((bx + 18)) 12
sleep 0.2
xdotool click 3
wait_for 5 menu_window >/dev/null || fail "no context menu"
sleep 0.3
screenshot context-menu
# "Open X Logo", a separator, then "Remove from Orrinet".
xdotool key Down Down Return
pinned() { python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["pinnedApps"])' "$(store_file)"; }
only_xclock_pinned() { [ "$(pinned)" = "['test-xclock']" ]; }
wait_for 5 only_xclock_pinned || fail "store: $(cat "$(store_file)")"
# One pinned slot left: 1 * 30 - 10 + 16.
bar_width_is() { geometry_of "$(bar_window)" && [ "$WIDTH" -eq "$1" ]; }
wait_for 5 bar_width_is 36 || fail "the bar is $WIDTH wide, not 36"
orrinet_alive || fail "Orrinet died"
echo PASS
