#!/usr/bin/env bash
# A magnified icon is drawn from a raster made for the size it is shown at: magnified to 20 points
# it has the very pixels the bar shows for the same icon at an icon size of 20, on a 1x and on a 2x
# screen. (Scaled down from a larger raster, as it was, its fine lines blur: the pixels differ.)
source "$(dirname "$0")/lib.sh"
start_session
# Fine detail, opaque to its edges: a checkerboard of 8-unit squares and a thin diagonal.
{
  echo '<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">'
  echo '<rect width="64" height="64" fill="#ffffff"/>'
  for y in 0 8 16 24 32 40 48 56; do
    for x in 0 8 16 24 32 40 48 56; do
      if [ $(((x + y) / 8 % 2)) -eq 0 ]; then echo "<rect x=\"$x\" y=\"$y\" width=\"8\" height=\"8\" fill=\"#203080\"/>"; fi
    done
  done
  echo '<line x1="0" y1="64" x2="64" y2="0" stroke="#c02020" stroke-width="1.5"/></svg>'
} >"$E2E_ROOT/fine.svg"
write_desktop_file test-fine "Fine" "xlogo" "$E2E_ROOT/fine.svg"
# The icon's own pixels within a part of the screen around the bar's left end, the desktop around
# it painted in the bar's own colour so that the icon is what stands out.
icon_pixels() {  # out.png
  geometry_of "$(bar_window)"
  local paper
  paper=$(import -window root -crop "1x1+$((X + 2))+$((Y + 1))" +repage -format '#%[hex:u.p{0,0}]' info: | cut -c1-7)
  xsetroot -solid "$paper"
  sleep 0.2
  import -window root -crop "$((WIDTH + 80))x$((HEIGHT + 80))+$((X - 40))+0" +repage "$E2E_ROOT/around.png"
  convert "$E2E_ROOT/around.png" -bordercolor "$paper" -border 1 -trim +repage "$1"
}
quit_orrinet() {
  kill "$ORRINET_PID"
  wait_for 10 orrinet_ended || fail "Orrinet did not quit"
  ORRINET_PID=""
}

for scale in 1 2; do
  export QT_SCALE_FACTOR=$scale
  # The bar's icon at 20 points.
  store_json '{"pinnedApps": ["test-fine"], "iconSize": 20, "spacing": 10, "magnification": 0.25, "showDownloads": false}'
  start_orrinet
  sleep 0.5
  icon_pixels "$E2E_ROOT/flat-$scale.png"
  quit_orrinet
  # An icon of 16 points magnified by 1.25 under the pointer, at the slot's centre (8 + 8 points in).
  store_json '{"pinnedApps": ["test-fine"], "iconSize": 16, "spacing": 10, "magnification": 0.25, "showDownloads": false}'
  start_orrinet
  hover_bar_at $((16 * scale))
  wait_for 5 overlay_window >/dev/null || fail "no overlay at ${scale}x"
  sleep 1
  icon_pixels "$E2E_ROOT/magnified-$scale.png"
  cp "$E2E_ROOT/magnified-$scale.png" "$ORRINET_ARTIFACTS/magnified-sharpness-${scale}x.png"
  xdotool mousemove 600 500
  quit_orrinet
  size=$(identify -format '%wx%h' "$E2E_ROOT/flat-$scale.png")
  [ "$size" = "$((20 * scale))x$((20 * scale))" ] || fail "${scale}x: the bar's icon is $size"
  [ "$(identify -format '%wx%h' "$E2E_ROOT/magnified-$scale.png")" = "$size" ] ||
    fail "${scale}x: the magnified icon is $(identify -format '%wx%h' "$E2E_ROOT/magnified-$scale.png"), not $size"
  differ=$(compare -metric AE -fuzz 2% "$E2E_ROOT/flat-$scale.png" "$E2E_ROOT/magnified-$scale.png" null: 2>&1 || true)
  echo "${scale}x: $differ of $((400 * scale * scale)) pixels differ"
  [ "$differ" -le $((4 * scale * scale)) ] || fail "${scale}x: $differ pixels of the magnified icon differ from the icon drawn at its size"
done
echo PASS
