#!/usr/bin/env bash
# When the X server goes away Orrinet exits on its own, without a crash, and what it stored stays.
source "$(dirname "$0")/lib.sh"
start_session
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "showDownloads": false}'
start_orrinet
cp "$(store_file)" "$E2E_ROOT/before.json"

kill "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null || true
XVFB_PID=""
status=0
timeout 10 tail --pid="$ORRINET_PID" -f /dev/null || fail "Orrinet still runs without its X server"
wait "$ORRINET_PID" || status=$?
ORRINET_PID=""
[ "$status" -lt 128 ] || fail "Orrinet died of signal $((status - 128))"
cmp -s "$(store_file)" "$E2E_ROOT/before.json" || fail "the store changed"
echo PASS
