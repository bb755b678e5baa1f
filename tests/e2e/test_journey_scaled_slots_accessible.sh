#!/usr/bin/env bash
# On a screen scaled to twice its size, by QT_SCALE_FACTOR=2 or by the desktop's Xft.dpi of 192, a
# screen reader finds each slot where the screen shows it: its extents are the screen's pixels,
# inside the bar, and a click at a slot's reported centre opens that slot's app.
source "$(dirname "$0")/lib.sh"

start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"]}'

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm

slot_extents() {
  /usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" | awk -F'\t' -v n="$1" '$1 == n { print $4 }'
}

for scaling in QT_SCALE_FACTOR Xft.dpi; do
  case $scaling in
    QT_SCALE_FACTOR) export QT_SCALE_FACTOR=2 ;;
    Xft.dpi) unset QT_SCALE_FACTOR; echo "Xft.dpi: 192" | xrdb -merge ;;
  esac
  start_orrinet
  wait_for 10 test -n "$(slot_extents Clock)" || fail "$scaling: the Clock slot has no extents"
  read -r sx sy sw sh < <(slot_extents Clock)
  geometry_of "$(bar_window)"
  [ "$sx" -ge "$X" ] && [ $((sx + sw)) -le $((X + WIDTH)) ] && [ "$sy" -ge "$Y" ] && [ $((sy + sh)) -le $((Y + HEIGHT)) ] ||
    fail "$scaling: Clock reads at $sx,$sy ${sw}x$sh, outside the bar at $X,$Y ${WIDTH}x$HEIGHT"
  [ "$sh" -ge 30 ] || fail "$scaling: Clock reads ${sh} pixels high: not in the screen's pixels at twice the size"

  xdotool mousemove $((sx + sw / 2)) $((sy + sh / 2))
  sleep 0.2
  xdotool click 1
  wait_for 10 client_window XClock >/dev/null || fail "$scaling: a click at Clock's reported centre did not open it"
  xdotool mousemove 600 500
  kill "$(xdotool getwindowpid "$(client_window XClock)")"
  wait_for 10 test -z "$(client_window XClock)" || fail "xclock did not quit"

  kill "$ORRINET_PID"
  wait_for 20 orrinet_ended || fail "$scaling: Orrinet did not end"
done
