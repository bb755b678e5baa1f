#!/usr/bin/env bash
# Hovering the bar shows the overlay where the hover logic places it; without a compositor the
# overlay shows only what it draws, with one it is plainly translucent, and it switches live.
# Clicks through the overlay reach the window below. The hovered strip is saved as an artefact.
source "$(dirname "$0")/lib.sh"
start_session
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet
geometry_of "$(bar_window)"
bx=$X bw=$WIDTH

hover_bar_at 20
# Icon size s = 20 and magnification 1: d = 26; the overlay reaches s beyond each end of the
# bar and d below it, its top on the bar's top.
overlay_at() {
  local w; w=$(overlay_window) || return 1
  geometry_of "$w"
  [ "$X" -eq $((bx - 20)) ] && [ "$Y" -eq 0 ] && [ "$WIDTH" -eq $((bw + 40)) ] && [ "$HEIGHT" -eq 50 ]
}
wait_for 5 overlay_at || fail "overlay at ${X:-?},${Y:-?} ${WIDTH:-?}x${HEIGHT:-?}"
overlay=$(overlay_window)
xwininfo -id "$overlay" | grep -q "Override Redirect State: yes" || fail "the overlay is managed"
# Without a compositor it is shaped to the magnified icons, under the pointer and below the bar.
shaped() { xwininfo -id "$overlay" -shape | grep -q "Window shape extents"; }
shaped || fail "no shape without a compositor"
# Over the bar it draws the bar's own pixels under its icons, and keeps that part of it whole.
covers_bar() {
  xwininfo -id "$overlay" -shape | awk -v bw="$bw" '/Window shape extents/ {
    split($4, g, /[x+]/); found = g[3] <= 20 && g[3] + g[1] >= 20 + bw }
    END { exit !found }'
}
covers_bar || fail "the shape does not cover the bar: $(xwininfo -id "$overlay" -shape | grep 'shape extents')"
# The artefact once the overlay has stopped changing: two pictures in a row alike.
strip_picture() { import -window root -crop $((bw + 40))x50+$((bx - 20))+0 +repage "$1"; }
picture_settled() {
  strip_picture "rgb:$E2E_ROOT/strip-1.rgb"
  strip_picture "rgb:$E2E_ROOT/strip-2.rgb"
  cmp -s "$E2E_ROOT/strip-1.rgb" "$E2E_ROOT/strip-2.rgb"
}
wait_for 5 picture_settled || true
strip_picture "$ORRINET_ARTIFACTS/hovered-strip.png"

# A compositor starts: the shape goes, the overlay is translucent.
picom --backend xrender --no-vsync >/dev/null 2>&1 &
picom=$!
E2E_PIDS+=("$picom")
wait_for 5 sh -c "! xwininfo -id $overlay -shape | grep -q 'Window shape extents'" || fail "still shaped with a compositor"

# A click in the overlay's lower part lands on the window below it.
xterm_x=$((bx - 20))
xterm -geometry 30x5+${xterm_x}+24 &
E2E_PIDS+=($!)
wait_for 10 sh -c '[ -n "$(xdotool search --onlyvisible --class XTerm 2>/dev/null)" ]' || fail "no xterm"
term=$(client_window XTerm)
xlogo -geometry 100x100+100+300 &
E2E_PIDS+=($!)
wait_for 10 sh -c '[ -n "$(xdotool search --onlyvisible --class XLogo 2>/dev/null)" ]' || fail "no xlogo"
xdotool windowactivate --sync "$(client_window XLogo)" 2>/dev/null || true
# The new xterm runs unpinned, so the bar may have grown: a new hover places the overlay at it.
xdotool mousemove 150 350
overlay_hidden() { ! overlay_window >/dev/null; }
wait_for 5 overlay_hidden || fail "the overlay stays after the pointer left"
geometry_of "$(bar_window)"
bx=$X bw=$WIDTH
hover_bar_at 20
wait_for 5 overlay_at || fail "overlay not at the bar: ${X:-?},${Y:-?} ${WIDTH:-?}x${HEIGHT:-?}"
xdotool mousemove $((xterm_x + 25)) 44 click 1
wait_for 5 sh -c "[ \"\$(xdotool getactivewindow)\" = $term ]" || fail "the click did not reach the window below"

# The compositor stops: the shape comes back.
kill "$picom"
hover_bar_at 20
wait_for 5 shaped || fail "not shaped again after the compositor stopped"
orrinet_alive || fail "Orrinet died"
echo PASS
