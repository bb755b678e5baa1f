#!/usr/bin/env bash
# On a headless sway with its bar along the top, Orrinet starts on Wayland by itself (no option):
# its bar sits right below sway's, at the right end, shows the pinned apps' icons, and leaves the
# panel as it was. The pointer over the bar magnifies the icon under it (the overlay, above
# everything); pushed to the very top edge over the bar's span, on the panel, it magnifies too,
# and elsewhere on that edge it does not. The pointer leaving takes the overlay away.
source "$(dirname "$0")/wl_lib.sh"
start_sway_session
store_json '{"pinnedApps": ["test-xterm", "test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet_wayland
wl_screenshot wayland-bar

# The bar's left end, and that it fills the rows right below the panel and no others.
left=$(bar_left)
[ "$left" -lt $((WL_WIDTH - 60)) ] || fail "the bar is only $((WL_WIDTH - left)) points wide"
middle=$(((left + WL_WIDTH) / 2))
[ "$(pixel "$middle" $((WL_PANEL - 2)))" = "#202020" ] || fail "the panel's row above the bar is not the panel's"
[ "$(pixel "$middle" $((WL_PANEL + 1)))" != "$BACKGROUND" ] || fail "the bar does not start right below the panel"
[ "$(pixel "$middle" $((WL_PANEL + 30)))" = "$BACKGROUND" ] || fail "something lies below the bar before any hover"

orrinet_alive || fail "Orrinet ended"
# Three icons of the pinned apps: columns that are neither the bar's background nor the desktop's.
bar_colour=$(pixel $((WL_WIDTH - 2)) $((WL_PANEL + 1)))
icons=0 inside=""
for x in $(seq "$left" $((WL_WIDTH - 1))); do
  c=$(pixel "$x" $((WL_PANEL + 12)))
  if [ "$c" != "$bar_colour" ] && [ "$c" != "$BACKGROUND" ]; then
    [ -n "$inside" ] || icons=$((icons + 1))
    inside=1
  else
    inside=""
  fi
done
[ "$icons" -ge 3 ] || fail "the bar shows $icons icons, not the three pinned apps"

# Below the bar, under the pointer: the magnified icon hangs there.
magnified_below() { [ "$(pixel "$1" $((WL_PANEL + 24 + 6)))" != "$BACKGROUND" ]; }
not_magnified_below() { ! magnified_below "$1"; }
first_icon=$((left + 18))
pointer move "$first_icon" $((WL_PANEL + 10))
wait_for 5 magnified_below "$first_icon" || { wl_screenshot wayland-bar-failure; fail "no magnified icon under the pointer over the bar"; }
wl_screenshot wayland-bar-hover
pointer move 300 400
wait_for 5 not_magnified_below "$first_icon" || fail "the overlay stayed after the pointer left"

# The top edge, on the panel, over the bar's span magnifies; away from it, it does not.
pointer move "$first_icon" 0
wait_for 5 magnified_below "$first_icon" || { wl_screenshot wayland-edge-failure; fail "the top edge over the bar does not magnify"; }
pointer move 300 0
wait_for 5 not_magnified_below "$first_icon" || fail "the overlay stayed after the pointer left the edge over the bar"
orrinet_alive || fail "Orrinet ended"
echo PASS
