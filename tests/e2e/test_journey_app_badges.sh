#!/usr/bin/env bash
# A mail app tells the dock its unread count and a download's progress over the session bus: the
# strip shows a count badge and a progress bar on its icon, magnified with it in the overlay, and a
# screen reader reads both in the slot's description. They go when the app's connection leaves the
# bus, and when the app quits. A window's urgency hint asks for attention too.
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
convert -size 64x64 'xc:#808080' "$E2E_ROOT/grey.png"
write_desktop_file test-mail "Mail" "xlogo" "$E2E_ROOT/grey.png" "StartupWMClass=XLogo"
store_json '{"pinnedApps": ["test-mail"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
xlogo -geometry 100x100+300+300 &
xlogo_pid=$!
E2E_PIDS+=($xlogo_pid)
wait_for 10 sh -c '[ -n "$(xdotool search --onlyvisible --class XLogo 2>/dev/null)" ]' || fail "no xlogo"
start_orrinet

description() { /usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" | awk -F'\t' '$1 == "Mail" { print $2 }'; }
wait_for 10 output_is "running, frontmost" description || fail "the Mail slot reads \"$(description)\" before any badge"
geometry_of "$(bar_window)"
bx=$X top=$((Y + (HEIGHT - 20) / 2))
# Pixels of a part of the screen (width height x y) that are the badge's red, or the progress's blue.
count_pixels() {
  import -window root -crop "$1x$2+$3+$4" +repage "$E2E_ROOT/part.png"
  convert "$E2E_ROOT/part.png" -fx "$5" -format '%[fx:int(w*h*mean+0.5)]' info:
}
red='r > 0.7 && g < 0.3 && b < 0.3'
blue='b > r + 0.25 && b > 0.5'
# The slot's icon spans 20 points from x 8 and y top: the badge in its top right quarter, the bar
# across its lower part.
badge_shown() { [ "$(count_pixels 10 10 $((bx + 18)) "$top" "$red")" -ge 20 ]; }
progress_shown() { [ "$(count_pixels 20 6 $((bx + 8)) $((top + 14)) "$blue")" -ge 6 ]; }

coproc SENDER { /usr/bin/python3 "$(dirname "$0")/launcher_entry.py" test-mail count=3 count-visible=true progress=0.4 progress-visible=true; }
E2E_PIDS+=($SENDER_PID)
read -r -t 10 sent <&"${SENDER[0]}" && [ "$sent" = sent ] || fail "the test app could not send"
wait_for 10 badge_shown || { screenshot app-badges-failure; fail "no count badge on the icon"; }
wait_for 5 progress_shown || { screenshot app-badges-failure; fail "no progress bar on the icon"; }
screenshot app-badges-strip
wait_for 10 output_is "running, frontmost, 3 new, 40 % done" description || fail "the Mail slot reads \"$(description)\""

# Magnified (scale 2 under the pointer): the badge is in the magnified icon's corner, 40 points wide.
hover_bar_at 18
wait_for 5 overlay_window >/dev/null || fail "no overlay over the hovered icon"
sleep 0.5
screenshot app-badges-magnified
[ "$(count_pixels 20 20 $((bx + 18)) $((top - 2)) "$red")" -ge 80 ] || fail "no magnified badge in the overlay"
xdotool mousemove 600 500

# Hidden by the app, then set again; urgent shows a dot where the count was.
echo "count-visible=false urgent=true" >&"${SENDER[1]}"
read -r -t 10 sent <&"${SENDER[0]}"
wait_for 10 output_is "running, frontmost, 40 % done, needs attention" description || fail "after hiding the count: \"$(description)\""
echo "urgent=false" >&"${SENDER[1]}"
read -r -t 10 sent <&"${SENDER[0]}"
wait_for 10 output_is "running, frontmost, 40 % done" description || fail "after the attention ended: \"$(description)\""

# The app's connection leaves the bus: everything it set goes.
kill "$SENDER_PID"
wait_for 10 output_is "running, frontmost" description || fail "after the sender left: \"$(description)\""
wait_for 5 sh -c "! { $(declare -f count_pixels badge_shown); bx=$bx top=$top red='$red' E2E_ROOT=$E2E_ROOT badge_shown; }" ||
  fail "the badge stays after the sender left"

# A sender gone as soon as it has sent (gdbus sends and leaves): what it set does not stay.
gdbus emit --session --object-path /com/canonical/unity/launcherentry/9 --signal com.canonical.Unity.LauncherEntry.Update \
  "application://test-mail.desktop" "{'count': <int64 5>, 'count-visible': <true>}" >/dev/null
sleep 0.5
wait_for 10 output_is "running, frontmost" description || fail "after a sender that left at once: \"$(description)\""

# Set again by a new connection, then the app quits: the badge goes with it.
coproc SENDER2 { /usr/bin/python3 "$(dirname "$0")/launcher_entry.py" test-mail count=7 count-visible=true; }
E2E_PIDS+=($SENDER2_PID)
read -r -t 10 sent <&"${SENDER2[0]}"
wait_for 10 output_is "running, frontmost, 7 new" description || fail "the second count: \"$(description)\""
# The app's window asks for attention with its urgency hint, and stops.
logo=$(client_window XLogo)
xdotool set_window --urgency 1 "$logo"
wait_for 10 output_is "running, frontmost, 7 new, needs attention" description ||
  fail "with the window's urgency hint: \"$(description)\""
xdotool set_window --urgency 0 "$logo"
wait_for 10 output_is "running, frontmost, 7 new" description || fail "after the urgency hint went: \"$(description)\""
kill "$xlogo_pid"
wait_for 10 output_is "" description || fail "after the app quit: \"$(description)\""
orrinet_alive || fail "Orrinet died"
echo PASS
