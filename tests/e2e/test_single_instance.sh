#!/usr/bin/env bash
# One Orrinet per session, kept by its name on the session bus. A second start exits at once and
# leaves the first one and its store alone; two starts at the same moment end with one Orrinet,
# which does what each was asked. Without a session bus Orrinet says so in one line and runs, and
# a second start without one still finds it running.
source "$(dirname "$0")/lib.sh"
start_session
store_json '{"pinnedApps": ["test-xlogo"], "iconSize": 20, "spacing": 10, "showDownloads": false}'
start_orrinet
[ "$(bus_owner_pid)" = "$ORRINET_PID" ] || fail "Orrinet does not own its name on the session bus"
cp "$(store_file)" "$E2E_ROOT/before.json"
first_bar=$(bar_window)

timeout 5 "$ORRINET_BIN" >"$E2E_ROOT/second.log" 2>&1 || fail "the second start did not exit cleanly ($?)"
orrinet_alive || fail "the first instance died"
[ "$(bus_owner_pid)" = "$ORRINET_PID" ] || fail "the name changed hands"
[ "$(bar_window)" = "$first_bar" ] || fail "the bar changed"
cmp -s "$(store_file)" "$E2E_ROOT/before.json" || fail "the store changed"
[ "$(xdotool search --onlyvisible --classname '^orrinet$' | wc -l)" -le 2 ] || fail "the second instance showed windows"
"$ORRINET_BIN" --quit || fail "--quit failed"
wait_for 10 orrinet_ended || fail "--quit did not end Orrinet"

# Two at once, none running: one takes the name, the other hands it its request and ends.
"$ORRINET_BIN" --settings >"$E2E_ROOT/settings.log" 2>&1 &
first=$!
"$ORRINET_BIN" --activate 1 >"$E2E_ROOT/activate.log" 2>&1 &
second=$!
wait_for 15 bar_shown || fail "neither start showed the bar"
ORRINET_PID=$(bus_owner_pid)
case $ORRINET_PID in
  "$first") other=$second ;;
  "$second") other=$first ;;
  *) fail "the name went to $ORRINET_PID, neither start" ;;
esac
status=0
wait "$other" || status=$?
[ "$status" -eq 0 ] || fail "the start that lost the race ended with $status"
wait_for 10 settings_shown || fail "--settings was lost in the race"
wait_for 10 test -n "$(client_window XLogo)" || fail "--activate 1 was lost in the race"
[ "$(orrinet_windows | while read -r w; do xprop -id "$w" _NET_WM_WINDOW_TYPE; done | grep -c _DOCK)" -eq 1 ] ||
  fail "two bars after the race"
kill "$ORRINET_PID"
wait_for 10 orrinet_ended || fail "Orrinet did not end"

# No session bus: one line, and Orrinet runs.
DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_ROOT/no-bus" "$ORRINET_BIN" >"$E2E_ROOT/orrinet.log" 2>&1 &
ORRINET_PID=$!
wait_for 15 bar_shown || fail "without a session bus Orrinet did not start"
[ "$(grep -c '' "$E2E_ROOT/orrinet.log")" -eq 1 ] && grep -q '^orrinet: No D-Bus session bus' "$E2E_ROOT/orrinet.log" ||
  fail "without a session bus Orrinet said: $(cat "$E2E_ROOT/orrinet.log")"
# A second start without one finds it running, says so, and leaves it alone.
first_bar=$(bar_window)
DBUS_SESSION_BUS_ADDRESS="unix:path=$E2E_ROOT/no-bus" timeout 5 "$ORRINET_BIN" 2>"$E2E_ROOT/second.log" ||
  fail "a second start without a session bus did not exit cleanly"
grep -q 'already running' "$E2E_ROOT/second.log" || fail "a second start without a session bus said: $(cat "$E2E_ROOT/second.log")"
orrinet_alive && [ "$(bar_window)" = "$first_bar" ] || fail "a second start without a session bus changed the first"
echo PASS
