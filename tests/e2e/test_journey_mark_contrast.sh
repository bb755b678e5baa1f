#!/usr/bin/env bash
# A running application's mark under its magnified icon shows on a black desktop and on a white
# one: the overlay draws it with an edge that contrasts with either.
source "$(dirname "$0")/lib.sh"
start_session
store_json '{"pinnedApps": ["test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
xlogo -geometry 100x100+300+300 &
E2E_PIDS+=($!)
wait_for 10 sh -c '[ -n "$(xdotool search --onlyvisible --class XLogo 2>/dev/null)" ]' || fail "no xlogo"
start_orrinet
geometry_of "$(bar_window)"
bx=$X

# Icon size 20 at scale 2: the mark hangs from y = 20 + 18 + 1.5 and is 3 high; the rows just
# below the magnified icon hold only the mark and its edge.
mark_rows() { import -window root -crop 16x3+$((bx + 10))+41 +repage -colorspace gray "$E2E_ROOT/mark.png"; }
brightest() { convert "$E2E_ROOT/mark.png" -format '%[fx:int(255*maxima)]' info:; }
overlay_gone() { ! overlay_window >/dev/null; }
darkest() { convert "$E2E_ROOT/mark.png" -format '%[fx:int(255*minima)]' info:; }

for background in black white; do
  xsetroot -solid "$background"
  xdotool mousemove 600 500
  wait_for 5 overlay_gone || fail "the overlay stays after the pointer left"
  hover_bar_at 18
  wait_for 5 overlay_window >/dev/null || fail "no overlay over the hovered icon"
  sleep 0.5
  screenshot "mark-on-$background"
  mark_rows
  if [ "$background" = black ]; then
    [ "$(brightest)" -ge 100 ] || fail "on black the mark's rows are all dark (brightest $(brightest))"
  else
    [ "$(darkest)" -le 200 ] || fail "on white the mark's rows are all light (darkest $(darkest))"
  fi
done
orrinet_alive || fail "Orrinet died"
echo PASS
