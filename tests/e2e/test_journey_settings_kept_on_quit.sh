#!/usr/bin/env bash
# A user moves the icon-size slider from one end to the other with the keyboard and logs out at
# once: the session ends Orrinet with SIGTERM. Orrinet quits as its Quit item does, and the size
# the bar took is the one stored, though the settings are written on a thread of their own. The
# terminal it was started from closing (SIGHUP) ends it just as cleanly.
source "$(dirname "$0")/lib.sh"

start_session
store_json '{"pinnedApps": ["test-xlogo", "test-xclock", "test-xterm"], "iconSize": 20, "spacing": 10,
  "magnification": 1, "showDownloads": false}'
start_orrinet
stored() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get(sys.argv[2]))' "$(store_file)" "$1" 2>/dev/null; }

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm
open_settings
handled_by_wm
geometry_of "$(bar_window)"
before=$WIDTH
bar_wider() { geometry_of "$(bar_window)"; [ "$WIDTH" -gt "$before" ]; }

# The icon-size slider holds the focus: Home then End sweep it through every step.
xdotool key Home
sleep 0.2
xdotool key End
wait_for 5 bar_wider || fail "the bar did not grow after End on the icon size"
kill -TERM "$ORRINET_PID"
wait_for 10 orrinet_ended || fail "Orrinet did not end on SIGTERM"
status=0
wait "$ORRINET_PID" || status=$?
[ "$status" -eq 0 ] || fail "SIGTERM ended Orrinet with status $status, not as a quit"
ORRINET_PID=""
[ "$(stored iconSize)" = 22.0 ] || fail "iconSize stored as $(stored iconSize) after End and SIGTERM, not 22.0"
ls "$XDG_CONFIG_HOME/orrinet" | grep -q 'tmp' && fail "a temporary file was left: $(ls "$XDG_CONFIG_HOME/orrinet")"

# The next start shows the bar at that size.
start_orrinet
geometry_of "$(bar_window)"
[ "$WIDTH" -gt "$before" ] || fail "the bar is $WIDTH wide after a restart, as narrow as before"
wide=$WIDTH

# The terminal Orrinet was started from closes (SIGHUP) right after the slider went back: the
# same clean quit.
open_settings
handled_by_wm
xdotool key Home
bar_narrower() { geometry_of "$(bar_window)"; [ "$WIDTH" -lt "$wide" ]; }
wait_for 5 bar_narrower || fail "the bar did not shrink after Home on the icon size"
kill -HUP "$ORRINET_PID"
wait_for 10 orrinet_ended || fail "Orrinet did not end on SIGHUP"
status=0
wait "$ORRINET_PID" || status=$?
[ "$status" -eq 0 ] || fail "SIGHUP ended Orrinet with status $status, not as a quit"
ORRINET_PID=""
[ "$(stored iconSize)" = 14.0 ] || fail "iconSize stored as $(stored iconSize) after Home and SIGHUP, not 14.0"
echo PASS
