#!/usr/bin/env bash
# Someone pins more applications than the screen holds. The bar stays on the 1280-pixel screen
# and its first slot still opens its application: with 40 pins the icons shrink, with 1000 the
# strip ends at the screen's edge in an overflow slot whose menu offers the rest.
source "$(dirname "$0")/lib.sh"
start_session

pins_json() {  # count
  local i ids=""
  for ((i = 0; i < $1; i++)); do ids+="${ids:+, }\"test-pin$i\""; done
  echo "{\"pinnedApps\": [$ids]}"
}
for ((i = 0; i < 1000; i++)); do write_desktop_file "test-pin$i" "Pin $i" "xlogo" xlogo; done

bar_inside() {
  local bar; bar=$(bar_window) || return 1
  geometry_of "$bar"
  [ "$X" -ge 0 ] && [ "$WIDTH" -gt 0 ] && [ $((X + WIDTH)) -le 1280 ] && [ "$Y" -eq 0 ]
}
xlogo_count() { { xdotool search --onlyvisible --class XLogo 2>/dev/null || true; } | wc -l; }
no_xlogos() { [ "$(xlogo_count)" -eq 0 ]; }
more_xlogos_than() { [ "$(xlogo_count)" -gt "$1" ]; }

for count in 40 1000; do
  store_json "$(pins_json $count)"
  start_orrinet
  wait_for 10 bar_inside || fail "$count pins: the bar is at ${X:-?},${Y:-?} ${WIDTH:-?} wide, not inside the screen"
  screenshot "many-pins-$count"
  # Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
  xdotool mousemove 600 500 click 1
  handled_by_wm
  before=$(xlogo_count)
  # The first slot's centre: the 8-point margin and half an icon of at least 14 points.
  xdotool mousemove $((X + 15)) 12 click 1
  wait_for 10 more_xlogos_than "$before" ||
    fail "$count pins: a click on the first slot opened nothing"
  if [ "$count" = 1000 ]; then
    # The last slot is the overflow slot: its menu opens.
    xdotool mousemove $((X + WIDTH - 15)) 12 click 1
    wait_for 5 menu_window >/dev/null || fail "the overflow slot opened no menu"
    screenshot many-pins-overflow-menu
    xdotool key Escape
  fi
  orrinet_alive || fail "$count pins: Orrinet died"
  kill "$ORRINET_PID"
  wait "$ORRINET_PID" || true
  # The next round's click must start the app anew, not bring this one forward.
  for w in $(xdotool search --class XLogo 2>/dev/null); do xdotool windowkill "$w" 2>/dev/null || true; done
  wait_for 5 no_xlogos || fail "the xlogos of $count pins stayed"
done

# Started on a narrower screen that then grows, the strip takes the new room: its overflow slot
# is at the bar's right end again, not cut off past it.
xrandr --newmode 1024x768 63.50 1024 1072 1176 1328 768 771 775 798 -hsync +vsync
xrandr --addmode screen 1024x768
xrandr --output screen --mode 1024x768 || fail "xrandr cannot resize this server"
start_orrinet
bar_is() { geometry_of "$(bar_window)" && [ "$X" -eq "$1" ] && [ "$WIDTH" -eq "$2" ]; }
# At 14 points the pitch is 26: 39 slots end at 8 + 38 * 26 + 14, then the margin.
wait_for 10 bar_is 6 1018 || fail "on 1024 pixels the bar is at $X, $WIDTH wide"
xrandr --output screen --mode 1280x800
wait_for 10 bar_is 2 1278 || fail "after the screen grew the bar is at $X, $WIDTH wide, not 1278"
xdotool mousemove $((X + WIDTH - 15)) 12 click 1
wait_for 5 menu_window >/dev/null || fail "the overflow slot at the bar's end opened no menu"
xdotool key Escape
orrinet_alive || fail "Orrinet died"
echo PASS
