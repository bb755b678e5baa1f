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

# An X Logo the window manager never sees (override-redirect), then listed as its client.
xlogo -xrm '*overrideRedirect: true' -geometry 60x60+300+300 &
logo=$!
E2E_PIDS+=("$logo")
logo_window() { local w; w=$(client_window XLogo); [ -n "$w" ] && echo "$w"; }
wait_for 10 logo_window >/dev/null || fail "xlogo did not map"
"$X_ROUNDTRIP" --list-client "$(logo_window)" || fail "could not list the window"
# The running X Logo adds a separator (10 + 1) and a slot (30).
wait_for 10 bar_width_is 77 || fail "the listed xlogo did not show as running: the bar is $WIDTH wide, not 77"

# It dies; the list still holds it.
list_before=$(xprop -root _NET_CLIENT_LIST)
kill "$logo"
wait "$logo" 2>/dev/null || true
[ "$(xprop -root _NET_CLIENT_LIST)" = "$list_before" ] || fail "the window manager rewrote its list"
wait_for 10 bar_width_is 36 || fail "the destroyed window still shows as running: the bar is $WIDTH wide, not 36"
screenshot vanished-windows
orrinet_alive || fail "Orrinet died"
echo PASS
