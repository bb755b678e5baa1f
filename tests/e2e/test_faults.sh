#!/usr/bin/env bash
# Orrinet keeps its bar through a missing, starting and restarting window manager, and follows
# the primary screen when it is resized.
source "$(dirname "$0")/lib.sh"
E2E_NO_WM=1 start_session
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet

bar_at() {  # screen width
  local bar; bar=$(bar_window) || return 1
  geometry_of "$bar"
  [ "$X" -eq $(($1 - 66)) ] && [ "$Y" -eq 0 ] && [ "$WIDTH" -eq 66 ] && [ "$HEIGHT" -eq 24 ]
}
workarea_below_bar() { xprop -root _NET_WORKAREA 2>/dev/null | grep -q "= 0, 24, "; }

wait_for 5 bar_at 1280 || fail "without a window manager the bar is at $X,$Y ${WIDTH}x$HEIGHT"

start_wm
wait_for 5 bar_at 1280 || fail "the window manager moved the bar to $X,$Y"
wait_for 5 workarea_below_bar || fail "the strut is not honoured: $(xprop -root _NET_WORKAREA)"

# The window manager restarts; the new one runs its start-up command once it has taken over.
wm_restarted() { xprop -root _ORRINET_E2E_WM_RESTARTED 2>/dev/null | grep -q '= 1'; }
openbox --replace --sm-disable --startup "xprop -root -f _ORRINET_E2E_WM_RESTARTED 32c -set _ORRINET_E2E_WM_RESTARTED 1" \
  >/dev/null 2>&1 &
E2E_PIDS+=($!)
wait_for 10 wm_restarted || fail "openbox did not restart"
wm_running || fail "openbox did not restart"
wait_for 5 bar_at 1280 || fail "after a restart of the window manager the bar is at $X,$Y"
wait_for 5 workarea_below_bar || fail "after a restart the strut is lost: $(xprop -root _NET_WORKAREA)"

# The screen shrinks: the bar stays at its right end.
xrandr --newmode 1024x768 63.50 1024 1072 1176 1328 768 771 775 798 -hsync +vsync
xrandr --addmode screen 1024x768
xrandr --output screen --mode 1024x768 || fail "xrandr cannot resize this server"
wait_for 5 bar_at 1024 || fail "after a resize the bar is at $X,$Y"

orrinet_alive || fail "Orrinet died"
echo PASS
