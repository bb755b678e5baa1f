#!/usr/bin/env bash
# A window that is destroyed while the window manager still lists it (it lost track of it in a
# storm of clients killed while mapping) stops counting as running: the bar narrows again.
source "$(dirname "$0")/lib.sh"
start_session
store_json '{"pinnedApps": ["test-xclock"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet

bar_width_is() { geometry_of "$(bar_window)" && [ "$WIDTH" -eq "$1" ]; }
# One pinned slot: 1 * 30 - 10 + 16.
wait_for 10 bar_width_is 36 || fail "the bar is $WIDTH wide, not 36"

# A window of class XLogo the window manager never sees, listed as its client all the same.
"$X_ROUNDTRIP" --listed-unmanaged XLogo >"$E2E_ROOT/unmanaged" &
logo=$!
E2E_PIDS+=("$logo")
listed() { [ -s "$E2E_ROOT/unmanaged" ] && xprop -root _NET_CLIENT_LIST | grep -q "$(printf '0x%x' "$(cat "$E2E_ROOT/unmanaged")")"; }
wait_for 10 listed || fail "the unmanaged window was not listed"
# The running X Logo adds a separator (10 + 1) and a slot (30).
wait_for 10 bar_width_is 77 || fail "the listed window did not show as running: the bar is $WIDTH wide, not 77"

# It dies; the list still holds it.
list_before=$(xprop -root _NET_CLIENT_LIST)
kill "$logo"
wait "$logo" 2>/dev/null || true
[ "$(xprop -root _NET_CLIENT_LIST)" = "$list_before" ] || fail "the window manager rewrote its list"
wait_for 10 bar_width_is 36 || fail "the destroyed window still shows as running: the bar is $WIDTH wide, not 36"
screenshot vanished-windows
orrinet_alive || fail "Orrinet died"
echo PASS
