#!/usr/bin/env bash
# With the settings window open, a user keeps two running apps in Orrinet and removes two pinned
# ones. After each single edit the window has the height of its content at once: it grows or
# shrinks by the 30 px of a list row, the Appearance card above keeps its height (its rows were
# squeezed), and the footer stays as far above the window's bottom edge as when it opened.
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
xclock &
E2E_PIDS+=($!)
wait_for 10 client_window XClock >/dev/null || fail "xclock did not show"
xterm &
E2E_PIDS+=($!)
wait_for 10 client_window XTerm >/dev/null || fail "xterm did not show"
start_orrinet

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm

pinned_count() { python3 -c 'import json,sys; print(len(json.load(open(sys.argv[1]))["pinnedApps"]))' "$(store_file)" 2>/dev/null; }
pinned_count_is() { [ "$(pinned_count)" = "$1" ]; }

top_of() { local x y w h; read -r x y w h < <(a11y_extents "$1") && echo "$y"; }
# "window height, Appearance card's span, footer's gap to the window's bottom", in pixels.
measures() {
  local found qx qy qw qh
  found=$(a11y_extents "Quit Orrinet") || return 1
  read -r qx qy qw qh <<<"$found"
  client_geometry_of "$window"
  echo "$HEIGHT $(($(top_of Apps) - $(top_of Appearance))) $((Y + HEIGHT - qy - qh))"
}
measures_are() { [ "$(measures)" = "$1" ]; }
check_height() {  # rows in the list, what was just done
  local expected="$((height0 + 30 * ($1 - 1))) $span0 $gap0"
  wait_for 3 measures_are "$expected" ||
    fail "after $2, window height, Appearance card, footer gap: $(measures), not $expected"
  import -window "$window" "$ORRINET_ARTIFACTS/settings-height-$1-$3.png"
}

open_settings
window=$(settings_window)
read -r height0 span0 gap0 < <(wait_for 10 measures) || fail "the settings window's texts are not on the accessibility bus"
[ "$gap0" -ge 4 ] && [ "$gap0" -le 24 ] || fail "the footer ends $gap0 px above the window's bottom"

# Keep the first running app (after the pinned slot and the group separator): "Keep in Orrinet".
open_context_menu_at 58
xdotool key Down Down Return
wait_for 5 pinned_count_is 2 || fail "the running app was not kept"
check_height 2 "keeping one app" add
open_context_menu_at 88
xdotool key Down Down Return
wait_for 5 pinned_count_is 3 || fail "the second running app was not kept"
check_height 3 "keeping a second app" add

remove_row() {  # app name
  local found rx ry rw rh
  found=$(wait_for 10 a11y_extents "$1") || fail "no row for $1"
  read -r rx ry rw rh <<<"$found"
  xdotool mousemove $((rx + rw - 18)) $((ry + rh / 2))
  sleep 0.3
  xdotool click 1
}
remove_row "X Logo"
wait_for 5 pinned_count_is 2 || fail "X Logo was not removed"
check_height 2 "removing one app" remove
remove_row "Clock"
wait_for 5 pinned_count_is 1 || fail "Clock was not removed"
check_height 1 "removing a second app" remove
orrinet_alive || fail "Orrinet died"
echo PASS
