#!/usr/bin/env bash
# Right under a panel of the desktop's own, the bar continues it: dark under a dark panel, even on
# a light theme, light under a light one even on a dark theme; with the panel gone it follows the
# theme again. With a compositor too, which keeps the panel's pixels off the root window.
source "$(dirname "$0")/lib.sh"
start_session
store_json '{"pinnedApps": ["test-xlogo"], "iconSize": 20, "spacing": 10, "showDownloads": false}'
settings_file="$E2E_ROOT/xsettingsd.conf"
echo 'Net/ThemeName "Adwaita"' >"$settings_file"
xsettingsd -c "$settings_file" >"$E2E_ROOT/xsettingsd.out" 2>&1 &
XSETTINGSD_PID=$!
E2E_PIDS+=("$XSETTINGSD_PID")
wait_for 5 sh -c "xwininfo -root -children | grep -q '\"xsettingsd\"'" || fail "xsettingsd did not start"

panel_pid=""
start_panel() {  # background colour
  xlogo -name panel -bg "$1" -fg "$1" -geometry 1280x30+0+0 &
  panel_pid=$!
  E2E_PIDS+=("$panel_pid")
  wait_for 10 sh -c '[ -n "$(xdotool search --onlyvisible --classname "^panel$" 2>/dev/null)" ]' || fail "no panel"
  local panel; panel=$(xdotool search --onlyvisible --classname '^panel$' | head -1)
  xprop -id "$panel" -f _NET_WM_STRUT_PARTIAL 32c -set _NET_WM_STRUT_PARTIAL "0, 0, 30, 0, 0, 0, 0, 0, 0, 1279, 0, 0"
}
pixel() { import -window root -crop "1x1+$1+$2" +repage -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:; }
tone_is() {  # light or dark, at the bar's top y $2: its margin
  local bar; bar=$(bar_window) || return 1
  geometry_of "$bar"
  [ "$Y" -eq "$2" ] || return 1
  read -r r g b <<<"$(pixel $((X + 2)) $((Y + 2)))"
  if [ "$1" = light ]; then [ "$r" -gt 200 ] && [ "$g" -gt 200 ]; else [ "$r" -lt 70 ] && [ "$g" -lt 70 ]; fi
}

start_panel black
start_orrinet
wait_for 10 tone_is dark 30 || fail "under a black panel the bar is not dark: $(pixel $((X + 2)) $((Y + 2))) at y $Y"
screenshot bar-under-dark-panel
kill "$panel_pid"
wait_for 10 tone_is light 0 || fail "with the panel gone the bar does not follow the light theme"

echo 'Net/ThemeName "Adwaita-dark"' >"$settings_file"
kill -HUP "$XSETTINGSD_PID"
wait_for 10 tone_is dark 0 || fail "the bar does not follow the dark theme"
picom --backend xrender --no-vsync >/dev/null 2>&1 &
E2E_PIDS+=($!)
start_panel white
wait_for 10 tone_is light 30 || fail "under a white panel, with a compositor, the bar is not light"
orrinet_alive || fail "Orrinet died"
echo PASS
