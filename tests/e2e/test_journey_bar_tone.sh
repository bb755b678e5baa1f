#!/usr/bin/env bash
# The bar takes the desktop's tone: light under a light theme, dark under a dark one, and it follows
# the desktop's settings (xsettingsd, told with SIGHUP) while it runs. On either tone a running app's
# mark stands out from the bar by a contrast of at least 4.5 : 1, and the frontmost app's mark is
# another colour and wider. Screenshots of both go to docs/.
source "$(dirname "$0")/lib.sh"
start_session
store_json '{"pinnedApps": ["test-xterm", "test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "showDownloads": false}'
settings_file="$E2E_ROOT/xsettingsd.conf"
echo 'Net/ThemeName "Adwaita"' >"$settings_file"
xsettingsd -c "$settings_file" >"$E2E_ROOT/xsettingsd.out" 2>&1 &
XSETTINGSD_PID=$!
E2E_PIDS+=("$XSETTINGSD_PID")
wait_for 5 sh -c "xwininfo -root -children | grep -q '\"xsettingsd\"'" || fail "xsettingsd did not start"
xlogo -geometry 100x100+300+300 &
E2E_PIDS+=($!)
xclock -geometry 100x100+500+300 &
E2E_PIDS+=($!)
wait_for 10 sh -c '[ -n "$(xdotool search --onlyvisible --class XClock 2>/dev/null)" ]' || fail "no xclock"
wait_for 10 sh -c '[ -n "$(xdotool search --onlyvisible --class XLogo 2>/dev/null)" ]' || fail "no xlogo"
xdotool windowactivate --sync "$(client_window XLogo)" 2>/dev/null || true  # xclock never takes the focus
start_orrinet
# For the pictures: a count on xlogo's icon, as a mail app would show.
coproc SENDER { /usr/bin/python3 "$(dirname "$0")/launcher_entry.py" test-xlogo count=3 count-visible=true; }
E2E_PIDS+=($SENDER_PID)
read -r -t 10 sent <&"${SENDER[0]}" || fail "the test app could not send"
geometry_of "$(bar_window)"
bx=$X top=$((Y + (HEIGHT - 20) / 2))
# The first row under the icons lies inside the marks; the slots' centres are 18, 48 and 78 points
# in: xterm not running, xlogo frontmost, xclock running.
row=$((top + 20))

pixel() { import -window root -crop "1x1+$1+$2" +repage -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:; }
# WCAG contrast of two "r g b" colours, to one decimal.
contrast() {
  /usr/bin/python3 -c '
import sys
def lum(c):
    v = [x / 255 for x in c]
    v = [x / 12.92 if x <= 0.04045 else ((x + 0.055) / 1.055) ** 2.4 for x in v]
    return 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2]
a, b = lum([int(x) for x in sys.argv[1].split()]), lum([int(x) for x in sys.argv[2].split()])
print("%.1f" % ((max(a, b) + 0.05) / (min(a, b) + 0.05)))' "$1" "$2"
}
at_least() { /usr/bin/python3 -c 'import sys; sys.exit(float(sys.argv[1]) < float(sys.argv[2]))' "$1" "$2"; }
tone_is() {  # light or dark: the bar's margin
  read -r r g b <<<"$(pixel $((bx + 2)) $((Y + 2)))"
  if [ "$1" = light ]; then [ "$r" -gt 200 ] && [ "$g" -gt 200 ]; else [ "$r" -lt 70 ] && [ "$g" -lt 70 ]; fi
}
check_marks() {
  local paper running frontmost beside
  paper=$(pixel $((bx + 2)) "$row")
  running=$(pixel $((bx + 78)) "$row")
  frontmost=$(pixel $((bx + 48)) "$row")
  beside=$(pixel $((bx + 48 + 4)) "$row")
  local c; c=$(contrast "$paper" "$running")
  echo "$1: the running mark ($running) on the bar ($paper): $c : 1; the frontmost mark $frontmost, $(contrast "$paper" "$frontmost") : 1"
  at_least "$c" 4.5 || fail "$1: the running mark's contrast is $c : 1"
  at_least "$(contrast "$paper" "$frontmost")" 3 || fail "$1: the frontmost mark's contrast is $(contrast "$paper" "$frontmost") : 1"
  read -r r g b <<<"$frontmost"
  [ $((b - r)) -gt 60 ] || fail "$1: the frontmost mark ($frontmost) is not in the accent colour"
  [ "$(pixel $((bx + 78 + 4)) "$row")" = "$paper" ] || fail "$1: the running mark is as wide as the frontmost one"
  [ "$(pixel $((bx + 18)) "$row")" = "$paper" ] || fail "$1: an app that is not running has a mark"
  [ "$beside" != "$paper" ] || fail "$1: the frontmost mark is no wider than a running one"
}
docs_shot() { mkdir -p "$ORRINET_ARTIFACTS/docs"; import -window root -crop "$((WIDTH + 40))x$((HEIGHT + 8))+$((bx - 40))+0" +repage "$ORRINET_ARTIFACTS/docs/bar-$1.png"; }

wait_for 10 tone_is light || fail "the bar is not light under a light theme: $(pixel $((bx + 2)) $((Y + 2)))"
sleep 0.5
check_marks light
docs_shot light

echo 'Net/ThemeName "Adwaita-dark"' >"$settings_file"
kill -HUP "$XSETTINGSD_PID"
wait_for 10 tone_is dark || fail "the bar did not turn dark with the theme: $(pixel $((bx + 2)) $((Y + 2)))"
sleep 0.5
check_marks dark
docs_shot dark

# The magnified icons in the overlay take the tone too: their marks and the bar beneath.
hover_bar_at 48
wait_for 5 overlay_window >/dev/null || fail "no overlay"
sleep 0.5
screenshot bar-tone-dark-hovered
tone_is dark || fail "hovered, the bar under the overlay is not dark"
xdotool mousemove 600 500

printf 'Net/ThemeName "Adwaita"\nGtk/ApplicationPreferDarkTheme 1\n' >"$settings_file"
kill -HUP "$XSETTINGSD_PID"
sleep 0.5
tone_is dark || fail "the desktop asks for a dark look, but the bar is light"
echo 'Net/ThemeName "Adwaita"' >"$settings_file"
kill -HUP "$XSETTINGSD_PID"
wait_for 10 tone_is light || fail "the bar did not turn light again"
orrinet_alive || fail "Orrinet died"
echo PASS
