#!/usr/bin/env bash
# On a screen scaled to twice its size (QT_SCALE_FACTOR=2, as Xft.dpi 192 gives), a screen reader
# finds each slot where the screen shows it: its extents are the screen's pixels, inside the bar,
# and a click at a slot's reported centre opens that slot's app.
source "$(dirname "$0")/lib.sh"

start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"]}'
export QT_SCALE_FACTOR=2
start_orrinet

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm

slot_extents() {
  /usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" | awk -F'\t' -v n="$1" '$1 == n { print $4 }'
}
read -r sx sy sw sh < <(slot_extents Clock)
[ -n "${sh:-}" ] || fail "the Clock slot has no extents"
geometry_of "$(bar_window)"
[ "$sx" -ge "$X" ] && [ $((sx + sw)) -le $((X + WIDTH)) ] && [ "$sy" -ge "$Y" ] && [ $((sy + sh)) -le $((Y + HEIGHT)) ] ||
  fail "Clock reads at $sx,$sy ${sw}x$sh, outside the bar at $X,$Y ${WIDTH}x$HEIGHT"
[ "$sh" -ge 30 ] || fail "Clock reads ${sh} pixels high: not in the screen's pixels at twice the size"

xdotool mousemove $((sx + sw / 2)) $((sy + sh / 2))
sleep 0.2
xdotool click 1
wait_for 10 client_window XClock >/dev/null || fail "a click at Clock's reported centre did not open it"
