#!/usr/bin/env bash
# Someone drives Orrinet from a terminal. Help, the version and mistyped options answer without a
# display, in the user's language. With Orrinet running, a plain second start says so and leaves it alone; --settings
# opens its settings window, --activate 2 opens the second pinned app as Ctrl+Alt+2 does, --quit
# ends it, all through the session bus and without a display. With none running, --quit says so,
# and --settings or --activate starts Orrinet first, or, with no display to start it on, say so
# in one line and fail. Anyone on the session bus can ask the same
# through org.freedesktop.Application, and the bus starts Orrinet when a launcher activates it.
source "$(dirname "$0")/lib.sh"
out="$E2E_ROOT/out" err="$E2E_ROOT/err"

# Runs orrinet with "$@" and no display; sets status.
offline() { set +e; env -u DISPLAY "$ORRINET_BIN" "$@" >"$out" 2>"$err"; status=$?; set -e; }

offline --help
[ "$status" -eq 0 ] && grep -q -- '--activate N' "$out" && grep -q -- '--quit' "$out" && [ ! -s "$err" ] ||
  fail "--help gave status $status, stdout \"$(cat "$out")\", stderr \"$(cat "$err")\""
version=$(sed -n 's/^project(orrinet VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
offline --version
[ "$status" -eq 0 ] && [ "$(cat "$out")" = "orrinet $version" ] || fail "--version gave $status: $(cat "$out")"
for args in "--bogus" "--activate" "--activate 0" "--activate 10" "--activate x" "--settings --quit" "settings"; do
  # shellcheck disable=SC2086
  offline $args
  [ "$status" -eq 2 ] || fail "\"orrinet $args\" exited with $status, not 2"
  [ ! -s "$out" ] || fail "\"orrinet $args\" wrote to stdout: $(cat "$out")"
  [ "$(grep -c '^orrinet: ' "$err")" -eq 1 ] || fail "\"orrinet $args\" said: $(cat "$err")"
done
# In German, help and mistakes answer in German.
LANGUAGE=de LANG=de_DE.UTF-8 offline --help
[ "$status" -eq 0 ] && grep -q '^Aufruf: orrinet \[Option\]' "$out" || fail "the help in German begins \"$(head -1 "$out")\""
LANGUAGE=de LANG=de_DE.UTF-8 offline --bogus
[ "$(cat "$err")" = 'orrinet: Unbekannte Option "--bogus". Siehe "orrinet --help".' ] || fail "a mistake in German: $(cat "$err")"
# A right-to-left language, with no catalogue of its own, answers too (in English).
for language in he ar; do
  LANGUAGE=$language offline --help
  [ "$status" -eq 0 ] && grep -q -- '--quit' "$out" || fail "--help with LANGUAGE=$language gave status $status"
  LANGUAGE=$language offline --bogus
  [ "$status" -eq 2 ] || fail "a mistake with LANGUAGE=$language gave status $status, not 2"
done

start_session
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"], "showDownloads": false}'
start_orrinet
running() { [ -n "$(client_window "$1")" ]; }
not() { ! "$@"; }
"$ORRINET_BIN" 2>"$err" || fail "a plain second start failed"
grep -q 'already running' "$err" || fail "a plain second start said: $(cat "$err")"
orrinet_alive && settings_hidden || fail "a plain second start changed the running Orrinet"

# The requests travel over the session bus: they need no display.
env -u DISPLAY "$ORRINET_BIN" --settings || fail "--settings failed"
wait_for 10 settings_shown || fail "--settings did not open the running Orrinet's settings window"
running XClock && fail "xclock runs already"
env -u DISPLAY "$ORRINET_BIN" --activate 2 || fail "--activate 2 failed"
wait_for 10 running XClock || fail "--activate 2 did not open X Clock, the second pinned app"
running XLogo && fail "--activate 2 also opened the first slot"
# Two pins: slot 3 to 9 hold nothing, and saying so is a mistake of the caller's.
set +e; env -u DISPLAY "$ORRINET_BIN" --activate 9 >"$out" 2>"$err"; status=$?; set -e
[ "$status" -eq 2 ] && [ "$(cat "$err")" = "orrinet: There is no app in slot 9." ] && [ ! -s "$out" ] ||
  fail "--activate 9 with two pins gave status $status: $(cat "$err")"
orrinet_alive || fail "--activate 9 ended Orrinet"
env -u DISPLAY "$ORRINET_BIN" --quit || fail "--quit failed"
wait_for 10 orrinet_ended || fail "--quit did not end Orrinet"
kill "$(xdotool getwindowpid "$(client_window XClock)")"
wait_for 10 not running XClock || fail "xclock did not end"

# None running now.
set +e; "$ORRINET_BIN" --quit 2>"$err"; status=$?; set -e
[ "$status" -eq 0 ] && grep -q 'not running' "$err" || fail "--quit with none running gave $status: $(cat "$err")"
bar_shown && fail "--quit started Orrinet"
# Without a display, what would start Orrinet says so in one line and fails.
for display in unset :97; do
  for args in "" "--settings" "--activate 1"; do
    set +e
    # shellcheck disable=SC2086
    if [ $display = unset ]; then env -u DISPLAY "$ORRINET_BIN" $args >"$out" 2>"$err"; else DISPLAY=$display "$ORRINET_BIN" $args >"$out" 2>"$err"; fi
    status=$?
    set -e
    [ "$status" -eq 1 ] && [ "$(wc -l <"$err")" -eq 1 ] && grep -q '^orrinet: .*X display' "$err" ||
      fail "\"orrinet $args\" with DISPLAY $display gave status $status and said: $(cat "$err")"
  done
done

"$ORRINET_BIN" --settings >"$E2E_ROOT/orrinet.log" 2>&1 &
ORRINET_PID=$!
wait_for 15 bar_shown || fail "--settings with none running did not start Orrinet"
wait_for 10 settings_shown || fail "--settings with none running did not open the settings window"
kill "$ORRINET_PID"
wait_for 10 orrinet_ended || fail "Orrinet did not end"

"$ORRINET_BIN" --activate=1 >"$E2E_ROOT/orrinet.log" 2>&1 &
ORRINET_PID=$!
wait_for 15 bar_shown || fail "--activate=1 with none running did not start Orrinet"
wait_for 10 running XLogo || fail "--activate=1 with none running did not open X Logo"
settings_hidden || fail "--activate=1 opened the settings window"

# The same through org.freedesktop.Application, with gdbus and busctl.
application() {
  gdbus call --session --dest org.orrinet.Orrinet --object-path /org/orrinet/Orrinet \
    --method "org.freedesktop.Application.$1" "${@:2}" >/dev/null 2>"$err"
}
application Activate '{}' || fail "Activate failed: $(cat "$err")"
application Open '["file:///tmp"]' '{}' || fail "Open failed: $(cat "$err")"
for parameters in "nothing [] {}" "activate [] {}" "activate [<10>] {}" "activate [<'2'>] {}"; do
  # shellcheck disable=SC2086
  ! application ActivateAction $parameters || fail "ActivateAction $parameters was taken"
  grep -q 'InvalidArgs' "$err" || fail "ActivateAction $parameters answered: $(cat "$err")"
done
! application ActivateAction activate '[<3>]' '{}' || fail "ActivateAction activate 3 was taken with two pins"
grep -q 'NoSuchSlot' "$err" || fail "ActivateAction activate 3 answered: $(cat "$err")"

orrinet_alive && settings_hidden && not running XClock || fail "Activate, Open or a wrong action did something"
busctl --user call org.orrinet.Orrinet /org/orrinet/Orrinet org.freedesktop.Application ActivateAction \
  'sava{sv}' activate 1 u 2 0 || fail "busctl's ActivateAction activate failed"
wait_for 10 running XClock || fail "busctl's ActivateAction activate 2 did not open X Clock"
application ActivateAction settings '[]' '{}' || fail "ActivateAction settings failed: $(cat "$err")"
wait_for 10 settings_shown || fail "ActivateAction settings did not open the settings window"
application ActivateAction quit '[]' '{}' || fail "ActivateAction quit failed: $(cat "$err")"
wait_for 10 orrinet_ended || fail "ActivateAction quit did not end Orrinet"

# A launcher activates the desktop entry: the bus starts Orrinet from its service file. The
# argument is typed: gdbus reads the types from the object, which may not be there yet.
printf '[D-BUS Service]\nName=org.orrinet.Orrinet\nExec=%s\n' "$ORRINET_BIN" \
  >"$XDG_DATA_HOME/dbus-1/services/org.orrinet.Orrinet.service"
gdbus call --session --dest org.orrinet.Orrinet --object-path /org/orrinet/Orrinet \
  --method org.freedesktop.Application.Activate '@a{sv} {}' >/dev/null || fail "activation by the bus failed"
ORRINET_PID=$(bus_owner_pid)
[ -n "$ORRINET_PID" ] || fail "activation by the bus left no owner"
wait_for 15 bar_shown || fail "Orrinet started by the bus showed no bar"
settings_hidden || fail "Orrinet started by the bus opened the settings window"
echo PASS
