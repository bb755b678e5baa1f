#!/usr/bin/env bash
# An icon that is clear in its middle (a red frame), magnified: through its clear middle shows the
# bar, never the smaller icon the bar draws beneath it. With and without a compositor, whose
# overlay shows the bar by different roads (through the window, or copied under the icons).
source "$(dirname "$0")/lib.sh"
start_session
convert -size 64x64 xc:none -fill none -stroke '#ff0000' -strokewidth 8 -draw 'rectangle 4,4 59,59' "$E2E_ROOT/frame.png"
write_desktop_file test-frame "Frame" "xlogo" "$E2E_ROOT/frame.png"
store_json '{"pinnedApps": ["test-frame"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet
geometry_of "$(bar_window)"
bx=$X top=$((Y + (HEIGHT - 20) / 2))

# The slot's centre is 18 points in (a margin of 8, half an icon). Scale 2 there: the icon is 40
# square, its top 2 above the slot's, its red frame 5 thick; the small icon's frame lies inside it.
red_inside() {
  import -window root -crop 26x18+$((bx + 18 - 13))+$((top + 4)) +repage "$E2E_ROOT/inside.png"
  convert "$E2E_ROOT/inside.png" -fx 'r > 0.6 && g < 0.35 && b < 0.35' -format '%[fx:int(w*h*mean+0.5)]' info:
}
overlay_gone() { ! overlay_window >/dev/null; }
look() {
  xdotool mousemove 600 500
  wait_for 5 overlay_gone || fail "the overlay stays after the pointer left"
  [ "$(red_inside)" -gt 0 ] || fail "the bar does not show the small icon's frame where the check looks"
  hover_bar_at 18
  wait_for 5 overlay_window >/dev/null || fail "no overlay over the hovered icon"
  sleep 0.5
  screenshot "magnified-clear-parts-$1"
  local red; red=$(red_inside)
  [ "$red" -eq 0 ] || fail "$1: $red red pixels of the small icon show inside the magnified one"
}
look plain
picom --backend xrender --no-vsync >/dev/null 2>&1 &
E2E_PIDS+=($!)
sleep 1
look composited
orrinet_alive || fail "Orrinet died"
echo PASS
