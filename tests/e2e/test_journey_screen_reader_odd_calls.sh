#!/usr/bin/env bash
# A broken or hostile assistive technology calls everything Orrinet shows with arguments that make
# no sense: with the bar, the settings window, its application chooser and a context menu open,
# every method of every interface each accessible object lists is called with its arguments
# missing, of the wrong types or one too many, a method no interface has is called, and a table of
# senseless values is sent (a text range past the search field's end, a slider value that is no
# number, an action that does not exist). Each call gets an error reply within a second, Orrinet
# is still running afterwards, and its settings are as they were.
source "$(dirname "$0")/lib.sh"

start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "magnification": 1}'
start_orrinet

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm

geometry_of "$(bar_window)"
open_settings $((WIDTH - 3))
click_named "Add"
sleep 0.3
xdotool key Down Return
wait_for 10 xdotool search --onlyvisible --name '^Choose Applications$' >/dev/null || fail "the chooser did not open"
before=$(cat "$(store_file)" 2>/dev/null || true)

geometry_of "$(bar_window)"
log="$E2E_ROOT/odd-calls.log"
/usr/bin/python3 "$(dirname "$0")/a11y_odd_calls.py" "$ORRINET_PID" \
  xdotool mousemove $((X + 14)) $((Y + HEIGHT / 2)) sleep 0.2 click 3 >"$log" 2>&1 ||
  { head -40 "$log" | sed 's/^/odd calls: /' >&2; fail "odd calls were not all refused in time"; }
tail -1 "$log"
orrinet_alive || fail "Orrinet is gone after the odd calls"
for interface in Text Value Table Action; do
  grep -q "interfaces .*\b$interface\b" "$log" || fail "no object with the $interface interface was reached: $(tail -1 "$log")"
done
[ "$(cat "$(store_file)" 2>/dev/null || true)" = "$before" ] || fail "the odd calls changed the settings: $(cat "$(store_file)")"
settings_shown || fail "the settings window closed"
echo PASS
