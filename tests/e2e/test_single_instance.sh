#!/usr/bin/env bash
# A second Orrinet on the same display exits at once and leaves the first one and its store alone.
source "$(dirname "$0")/lib.sh"
start_session
store_json '{"pinnedApps": ["test-xlogo"], "iconSize": 20, "spacing": 10, "showDownloads": false}'
start_orrinet
cp "$(store_file)" "$E2E_ROOT/before.json"
first_bar=$(bar_window)

timeout 5 "$ORRINET_BIN" >"$E2E_ROOT/second.log" 2>&1 || fail "the second start did not exit cleanly ($?)"
orrinet_alive || fail "the first instance died"
[ "$(bar_window)" = "$first_bar" ] || fail "the bar changed"
cmp -s "$(store_file)" "$E2E_ROOT/before.json" || fail "the store changed"
[ "$(xdotool search --onlyvisible --classname '^orrinet$' | wc -l)" -le 2 ] || fail "the second instance showed windows"
echo PASS
