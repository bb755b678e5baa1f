#!/usr/bin/env bash
# What goes wrong quietly still leaves one line on stderr for whoever debugs it: a settings file
# that cannot be read is set aside, and a pinned application whose program has gone since
# Orrinet started does not open. Neither shows anything on screen.
source "$(dirname "$0")/lib.sh"
start_session
cp /bin/true "$E2E_ROOT/vanishing"
write_desktop_file test-vanishing "Vanishing" "$E2E_ROOT/vanishing" xlogo
store_json '{"pinnedApps": ["test-vanishing"], "iconSize": 20, "spacing": 10, "showDownloads": false'
start_orrinet

logged() { grep -c "^orrinet: $1" "$E2E_ROOT/orrinet.log" || true; }
[ "$(logged "settings start empty: .*defaults.json is not a JSON object; it was moved to .*defaults.json.corrupt-")" = 1 ] ||
  fail "no one line for the file set aside"

# The pins went aside with the broken file: a good file brings them back after a restart.
kill "$ORRINET_PID"
wait "$ORRINET_PID" || true
store_json '{"pinnedApps": ["test-vanishing"], "iconSize": 20, "spacing": 10, "showDownloads": false}'
start_orrinet
[ "$(logged "")" = 0 ] || fail "a working start logged: $(cat "$E2E_ROOT/orrinet.log")"
geometry_of "$(bar_window)"
[ "$WIDTH" -eq 36 ] || fail "the bar is $WIDTH wide, not one slot"
rm "$E2E_ROOT/vanishing"
# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm
xdotool mousemove $((X + 18)) 12 click 1
launch_logged() { [ "$(logged "cannot open .*test-vanishing.desktop")" = 1 ]; }
wait_for 5 launch_logged || fail "no one line for the failed launch: $(cat "$E2E_ROOT/orrinet.log")"
! menu_window >/dev/null || fail "a failure showed something"
orrinet_alive || fail "Orrinet died"
echo PASS
