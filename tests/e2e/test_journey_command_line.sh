#!/usr/bin/env bash
# Someone drives Orrinet from a terminal. Help, the version and mistyped options answer without a
# display, in the user's language. With Orrinet running, a plain second start says so and leaves it alone; --settings
# opens its settings window, --activate 2 opens the second pinned app as Ctrl+Alt+2 does, --quit
# ends it. With none running, --quit says so, and --settings or --activate starts Orrinet first.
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

start_session
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"], "showDownloads": false}'
start_orrinet
running() { [ -n "$(client_window "$1")" ]; }
"$ORRINET_BIN" 2>"$err" || fail "a plain second start failed"
grep -q 'already running' "$err" || fail "a plain second start said: $(cat "$err")"
orrinet_alive && settings_hidden || fail "a plain second start changed the running Orrinet"

"$ORRINET_BIN" --settings || fail "--settings failed"
wait_for 10 settings_shown || fail "--settings did not open the running Orrinet's settings window"
running XClock && fail "xclock runs already"
"$ORRINET_BIN" --activate 2 || fail "--activate 2 failed"
wait_for 10 running XClock || fail "--activate 2 did not open X Clock, the second pinned app"
running XLogo && fail "--activate 2 also opened the first slot"
"$ORRINET_BIN" --quit || fail "--quit failed"
wait_for 10 orrinet_ended || fail "--quit did not end Orrinet"

# None running now.
set +e; "$ORRINET_BIN" --quit 2>"$err"; status=$?; set -e
[ "$status" -eq 0 ] && grep -q 'not running' "$err" || fail "--quit with none running gave $status: $(cat "$err")"
bar_shown && fail "--quit started Orrinet"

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
echo PASS
