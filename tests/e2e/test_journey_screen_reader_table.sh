#!/usr/bin/env bash
# Everything a screen reader meets in Orrinet, as it reads it: the application, the strip's slots,
# the settings window's controls, the Apps list and the three kinds of menu, each with its role,
# name, description, value with its unit, states, relations and key binding. No control the
# keyboard reaches is nameless, and no relation points at a nameless object. A slider's new
# read-out is announced with it, and an app that comes to the front has its slot say so with a
# state change.
source "$(dirname "$0")/lib.sh"

start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "magnification": 0.6, "showDownloads": true}'
start_orrinet

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm

# X Logo runs pinned, XTerm runs unpinned.
xlogo &
E2E_PIDS+=($!)
xterm -fn fixed &
E2E_PIDS+=($!)
wait_for 10 client_window XLogo >/dev/null || fail "xlogo did not start"
wait_for 10 client_window XTerm >/dev/null || fail "xterm did not start"
slots_read() { /usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" | cut -f1 | paste -sd, -; }
wait_for 10 output_is "X Logo,Clock,XTerm,Downloads" slots_read || fail "the slots read $(slots_read)"

geometry_of "$(bar_window)"
open_settings $((WIDTH - 3))
table() { /usr/bin/python3 "$(dirname "$0")/a11y_table.py" "$ORRINET_PID" "$@"; }
geometry_of "$(bar_window)"
read_with_menu() { table xdotool mousemove "$1" "$2" sleep 0.2 click "$3" || fail "no menu read at $1,$2"; }
{
  read_with_menu $((X + 14)) $((Y + HEIGHT / 2)) 3   # X Logo's menu, with the whole tree
  xdotool key Escape
  wait_for 5 no_menu || fail "X Logo's menu stayed open"
  read_with_menu $((X + WIDTH - 12)) $((Y + HEIGHT / 2)) 1 | sed -n '/^popup menu/,$p'   # Downloads
  xdotool key Escape
  wait_for 5 no_menu || fail "the Downloads menu stayed open"
  read -r ax ay aw ah < <(a11y_extents Add)
  read_with_menu $((ax + aw / 2)) $((ay + ah / 2)) 1 | sed -n '/^popup menu/,$p'         # Add
  xdotool key Escape
} >"$E2E_ROOT/table.txt"

missing=()
while IFS= read -r row; do
  grep -qFx -- "$row" "$E2E_ROOT/table.txt" || missing+=("$row")
done <<'ROWS'
application|Orrinet|Pinned and running applications in a strip at the top of the screen||enabled||
tool bar|Orrinet|||enabled||
push button|X Logo|running||focusable,enabled||Ctrl+Alt+1
push button|Clock|||focusable,enabled||Ctrl+Alt+2
push button|XTerm|running, not kept in Orrinet||focusable,enabled||
push button|Downloads|||focusable,enabled||
dialog|Orrinet Settings|||enabled,active||
filler|Appearance|||enabled||
label|Icon size|||enabled|label-for:Icon size|
slider|Icon size|20 pt|20 pt|focusable,enabled|labelled-by:Icon size|
slider|Spacing|10 pt|10 pt|focusable,enabled|labelled-by:Spacing|
slider|Magnification|60%|60%|focusable,enabled|labelled-by:Magnification|
check box|Downloads folder|||focusable,checked,enabled|labelled-by:Downloads folder|
check box|Start at login|||focusable,enabled|labelled-by:Start at login|
filler|Apps|||enabled||
list|Apps|||focusable,enabled||
list item|X Logo|1 of 2, running. Alt+Up and Alt+Down move the app; Delete removes it.||focusable,enabled||
list item|Clock|2 of 2. Alt+Up and Alt+Down move the app; Delete removes it.||focusable,enabled||
popup menu|X Logo|||enabled,active||
menu item|Show X Logo|||enabled||Ctrl+Alt+1
menu item|Settings…|||enabled||Ctrl+,
menu item|Quit Orrinet|||enabled||Ctrl+Q
popup menu|Downloads|||enabled,active||
menu item|Open Downloads|||enabled||
popup menu|Add|||enabled,active||
menu item|Choose from Applications…|||enabled||
separator|Open Now|||||
menu item|XTerm|||enabled||
ROWS
[ ${#missing[@]} -eq 0 ] || fail "not read as expected:$(printf '\n  %s' "${missing[@]}")
what was read:
$(sed 's/^/  /' "$E2E_ROOT/table.txt")"

# Nothing the keyboard reaches is nameless, nor anything a relation points at.
nameless=$(awk -F'|' '($5 ~ /focusable/ && $2 == "") || $6 ~ /:\?/' "$E2E_ROOT/table.txt")
[ -z "$nameless" ] || fail "nameless: $nameless"

# XTerm comes to the front: its slot's state changes, and it reads as frontmost.
heard="$E2E_ROOT/heard.log"
/usr/bin/python3 "$(dirname "$0")/a11y_events.py" "$ORRINET_PID" "$heard" "$E2E_ROOT/listening" &
E2E_PIDS+=($!)
wait_for 10 test -e "$E2E_ROOT/listening" || fail "the event recorder did not start"
# The settings window opened with the keyboard on the icon size.
xdotool windowactivate --sync "$(settings_window)"
wait_for 5 settings_active || fail "the settings window is not active"
xdotool key Right
readout_heard() { grep -qP '^object:property-change:accessible-description\t0\tIcon size\tslider$' "$heard"; }
wait_for 5 readout_heard || fail "the icon size's new read-out was not announced: $(tr '\t\n' ' |' <"$heard")"
icon_size=$(table | grep '^slider|Icon size|')
[ "$icon_size" = "slider|Icon size|21 pt|21 pt|focusable,enabled|labelled-by:Icon size|" ] || fail "the icon size reads $icon_size"

xdotool windowactivate --sync "$(client_window XTerm)"
front_heard() { grep -qP '^object:state-changed:checked\t1\tXTerm\t' "$heard"; }
wait_for 5 front_heard || fail "XTerm's slot sent no state change on coming to the front: $(tr '\t\n' ' |' <"$heard")"
xterm_row() { table | grep '^push button|XTerm|'; }
wait_for 5 output_is "push button|XTerm|running, frontmost, not kept in Orrinet||focusable,checked,enabled,active||" xterm_row ||
  fail "XTerm in front reads $(xterm_row)"
