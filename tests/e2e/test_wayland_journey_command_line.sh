#!/usr/bin/env bash
# The command line reaches the Orrinet that runs on sway over the session bus: "--activate 1"
# launches the pinned terminal, and once another app has the focus brings it forward again
# without a second one; "--settings" opens the settings window as an ordinary window of the
# compositor's (a toplevel with Orrinet's app id), which offers the lines that bind the hot keys in
# sway's configuration, since no program can take keys there;
# "--quit" ends Orrinet and its windows.
source "$(dirname "$0")/wl_lib.sh"
start_sway_session
start_a11y
write_desktop_file test-foot "Foot Terminal" "foot" utilities-terminal "StartupWMClass=foot"
store_json '{"pinnedApps": ["test-foot"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet_wayland
focused_app() { swaymsg -t get_tree | jq -r '.. | objects | select(.focused == true) | .app_id // empty'; }
app_windows() { swaymsg -t get_tree | jq -r --arg id "$1" '[.. | objects | select(.app_id? == $id)] | length'; }
window_title() { swaymsg -t get_tree | jq -r --arg id "$1" '.. | objects | select(.app_id? == $id) | .name'; }

"$ORRINET_BIN" --activate 1 || fail "--activate 1 did not reach the running Orrinet"
wait_for 15 output_is 1 app_windows foot || fail "--activate 1 did not launch the pinned terminal"
foot --app-id=other-term >/dev/null 2>&1 &
E2E_PIDS+=($!)
wait_for 15 output_is other-term focused_app || fail "the other terminal did not take the focus"
"$ORRINET_BIN" --activate 1 || fail "the second --activate 1 did not reach the running Orrinet"
wait_for 10 output_is foot focused_app || fail "--activate 1 did not bring the running terminal forward"
[ "$(app_windows foot)" = 1 ] || fail "--activate 1 started a second terminal"

"$ORRINET_BIN" --settings || fail "--settings did not reach the running Orrinet"
wait_for 10 output_is "Orrinet Settings" window_title org.orrinet.Orrinet ||
  fail "no settings window among the compositor's windows: $(swaymsg -t get_tree | jq -c '[.. | objects | .app_id? // empty]')"
wait_for 10 output_is org.orrinet.Orrinet focused_app || fail "the settings window did not take the focus"
wait_for 10 a11y_extents "Hot keys Ctrl+Alt+1 to 9" >/dev/null || fail "the settings window offers no hot key lines for sway"

"$ORRINET_BIN" --quit || fail "--quit did not reach the running Orrinet"
wait_for 10 orrinet_ended || fail "--quit did not end Orrinet"
[ "$(app_windows org.orrinet.Orrinet)" = 0 ] || fail "the settings window stayed after Orrinet quit"
ORRINET_PID=""
echo PASS
