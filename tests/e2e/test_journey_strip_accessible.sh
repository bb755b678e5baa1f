#!/usr/bin/env bash
# A screen-reader user finds the strip's slots in the bar: one per slot, left to right, named after
# the application, saying which are running and which is in front, placed where the bar shows
# them. Pressing a slot through its "press" action opens the app as a click does; its "menu" action
# opens the slot's context menu; the slots follow apps as they start and quit.
source "$(dirname "$0")/lib.sh"

start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"]}'
start_orrinet

read_slots() { /usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" "$@"; }
names() { read_slots | cut -f1 | paste -sd, -; }
slot_line() { read_slots | awk -F'\t' -v n="$1" '$1 == n'; }

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm

[ "$(names)" = "X Logo,Clock,Downloads" ] || fail "the slots read $(names)"

# Every slot lies inside the bar, left to right, as high as its icons.
geometry_of "$(bar_window)"
last_right=$X
while IFS= read -r line; do
  name=${line%%$'\t'*}
  read -r sx sy sw sh <<<"${line##*$'\t'}"
  [ "$sx" -ge "$last_right" ] && [ $((sx + sw)) -le $((X + WIDTH)) ] ||
    fail "$name at x $sx..$((sx + sw)) is not in order inside the bar at $X..$((X + WIDTH))"
  [ "$sy" -ge "$Y" ] && [ $((sy + sh)) -le $((Y + HEIGHT)) ] && [ "$sw" -gt 10 ] ||
    fail "$name at y $sy, $sw x $sh is not an icon inside the bar at y $Y, height $HEIGHT"
  last_right=$((sx + sw))
done < <(read_slots)

# "press" opens the app, as a click does; its slot then reads as running.
read_slots press "X Logo" || fail "no press action on X Logo"
wait_for 10 client_window XLogo >/dev/null || fail "pressing X Logo did not open it"
running() { slot_line "$1" | cut -f2 | grep -q running; }
wait_for 5 running "X Logo" || fail "X Logo does not read as running: $(slot_line "X Logo")"

# An app that starts gets its slot among the running ones; the frontmost one says so.
xterm -fn fixed &
E2E_PIDS+=($!)
wait_for 10 client_window XTerm >/dev/null || fail "xterm did not start"
has_xterm() { [ "$(names)" = "X Logo,Clock,XTerm,Downloads" ]; }
wait_for 10 has_xterm || fail "the slots read $(names) with xterm running"
xdotool windowactivate --sync "$(client_window XTerm)"
# XTerm is not kept in the strip, and reads so.
frontmost() { slot_line XTerm | grep -q $'running, frontmost, not kept in Orrinet\tactive'; }
wait_for 5 frontmost || fail "XTerm in front reads $(slot_line XTerm)"
screenshot strip-accessible

# "menu" opens the slot's context menu; Escape closes it.
read_slots menu "Clock" || fail "no menu action on Clock"
wait_for 5 menu_window >/dev/null || fail "the menu action opened no context menu"
sleep 0.2
xdotool key Escape
wait_for 5 no_menu || fail "the context menu stayed open"

# When the app quits its slot goes.
kill "${E2E_PIDS[-1]}"
no_xterm() { [ "$(names)" = "X Logo,Clock,Downloads" ]; }
wait_for 10 no_xterm || fail "the slots read $(names) after xterm quit"
orrinet_alive || fail "Orrinet is gone"
