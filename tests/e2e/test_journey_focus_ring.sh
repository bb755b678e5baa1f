#!/usr/bin/env bash
# A keyboard user puts the focus on a slot whose icon is a small round dot: the overlay shows it
# magnified, wearing the focus ring. The ring is whole, its top edge on screen although the icon
# reaches the top of the screen, and no second, smaller ring from the bar shows through the clear
# corners of the magnified icon.
source "$(dirname "$0")/lib.sh"

start_session
start_a11y
convert -size 64x64 xc:none -fill '#20c020' -draw 'circle 32,32 32,22' "$XDG_DATA_HOME/dot.png"
write_desktop_file test-dot "Dot" "xlogo" "$XDG_DATA_HOME/dot.png"
store_json '{"pinnedApps": ["test-dot", "test-xclock"], "iconSize": 20, "magnification": 1}'
start_orrinet

focused_slot() {
  /usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" | awk -F'\t' '$3 ~ /focused/ { print $1 }'
}
xdotool key ctrl+alt+0
wait_for 5 output_is Dot focused_slot || fail "Ctrl+Alt+0 focused '$(focused_slot)', not Dot"
read -r sx sy sw sh < <(/usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" |
  awk -F'\t' '$1 == "Dot" { print $4 }')
[ -n "$sh" ] || fail "the Dot slot has no extents"
cx=$((sx + sw / 2))

# Pixels of the ring's colour (Qt's own highlight, with no desktop theme here) in a w x h box at x, y.
ring_pixels() {
  import -window root -crop "$1x$2+$3+$4" +repage "$E2E_ROOT/box.png"
  convert "$E2E_ROOT/box.png" -fuzz 3% -fill black +opaque '#308cc6' -fill white -opaque '#308cc6' \
    -colorspace gray -format '%[fx:int(mean*w*h)]' info:
}
# The magnified ring's top edge runs along the screen's top rows, across the magnified icon.
top_edge_whole() { [ "$(ring_pixels 36 4 $((cx - 18)) "$sy")" -ge 60 ]; }
wait_for 5 top_edge_whole || { screenshot focus-ring; fail "the magnified ring's top edge is cut off: $(ring_pixels 36 4 $((cx - 18)) "$sy") ring pixels along the top"; }
# Inside the magnified ring, over the bar, only the dot and the clear background: the bar's own
# ring, half the size, would run down both sides of the dot.
inner=$(ring_pixels 30 $((sh - 5)) $((cx - 15)) $((sy + 5)))
[ "$inner" -le 2 ] || { screenshot focus-ring; fail "the bar's ring shows through the magnified icon: $inner ring pixels inside it"; }
screenshot focus-ring
orrinet_alive || fail "Orrinet ended"
echo PASS
