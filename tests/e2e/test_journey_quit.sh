#!/usr/bin/env bash
# A user quits Orrinet from each of the three places that offer it: "Quit Orrinet" in the strip's
# menu, the settings window's "Quit Orrinet" button, and Ctrl+Q typed into the settings window
# after it was closed and opened again. Each time the process ends and the bar goes. Twenty
# rounds, every one must quit: a quit that only hid the settings window failed some of them.
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm

for round in $(seq 1 20); do
  start_orrinet
  case $((round % 3)) in
  0)
    how="the strip's menu"
    open_context_menu_at 2
    # "Settings…", "Focus the Strip", then "Quit Orrinet".
    xdotool key Down Down Down Return
    ;;
  1)
    how="the settings window's button"
    open_settings
    click_named "Quit Orrinet"
    ;;
  2)
    how="Ctrl+Q in the settings window opened again"
    open_settings
    xdotool key Escape
    wait_for 5 settings_hidden || fail "Escape did not close the settings window"
    open_settings
    handled_by_wm
    # Typed through the X server into whatever has the focus: the window just opened.
    xdotool key ctrl+q
    ;;
  esac
  wait_for 10 orrinet_ended || fail "round $round, $how: Orrinet still runs"
  ! bar_shown || fail "round $round, $how: the bar is still shown"
done
echo PASS
