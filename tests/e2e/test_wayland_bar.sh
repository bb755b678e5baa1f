#!/usr/bin/env bash
# On a headless sway with its bar along the top, Orrinet starts on Wayland by itself (no option):
# its bar sits right below sway's, at the right end, shows the pinned apps' icons, and leaves the
# panel as it was.
source "$(dirname "$0")/wl_lib.sh"
start_sway_session
store_json '{"pinnedApps": ["test-xterm", "test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet_wayland
wl_screenshot wayland-bar

# The bar's left end, and that it fills the rows right below the panel and no others.
left=$WL_WIDTH
for x in $(seq $((WL_WIDTH - 4)) -4 $((WL_WIDTH - 400))); do
  [ "$(pixel "$x" $((WL_PANEL + 2)))" = "$BACKGROUND" ] && break
  left=$x
done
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

echo PASS
