#!/usr/bin/env bash
# A keyboard user works the strip without a pointer: Ctrl+Alt+0 puts the focus on its first slot
# (a screen reader hears it as focused), Right moves it and the magnified slot wears the focus
# ring, Return opens the focused app and hands it the keyboard, Shift+F10 opens the slot's context
# menu, and Escape hands the keyboard back to the window that had it.
source "$(dirname "$0")/lib.sh"

start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"]}'
start_orrinet

focused_slot() {
  /usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" |
    awk -F'\t' '$3 ~ /focused/ { print $1 }'
}
focus_is() { [ "$(focused_slot)" = "$1" ]; }

# The user is typing in a terminal.
xterm -fn fixed &
E2E_PIDS+=($!)
wait_for 10 client_window XTerm >/dev/null || fail "xterm did not start"
terminal=$(client_window XTerm)
xdotool windowactivate --sync "$terminal"
terminal_active() { [ "$(active_window)" = "$(printf '0x%x' "$terminal")" ]; }
wait_for 5 terminal_active || fail "the terminal is not the active window"

xdotool key ctrl+alt+0
wait_for 5 focus_is "X Logo" || fail "Ctrl+Alt+0 focused '$(focused_slot)', not X Logo"
xdotool key Right
wait_for 5 focus_is "Clock" || fail "Right focused '$(focused_slot)', not Clock"
screenshot strip-keyboard-focus

# The magnification follows the focus, and the magnified Clock wears the ring too: below the bar,
# where only the overlay draws, the ring shows in the highlight colour (Qt's own, with no desktop
# theme here).
read -r sx sy sw sh < <(/usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" |
  awk -F'\t' '$1 == "Clock" { print $4 }')
[ -n "$sh" ] || fail "the Clock slot has no extents"
ring_pixels() {
  import -window root -crop $((sw + 40))x40+$((sx - 20))+$((sy + sh + 3)) +repage "$E2E_ROOT/ring.png"
  convert "$E2E_ROOT/ring.png" -fuzz 3% -fill black +opaque '#308cc6' -fill white -opaque '#308cc6' \
    -colorspace gray -format '%[fx:int(mean*w*h)]' info:
}
magnified_ring() { [ "$(ring_pixels)" -ge 40 ]; }
wait_for 5 magnified_ring || fail "no focus ring around the magnified Clock ($(ring_pixels) ring pixels below the bar)"

xdotool key Return
wait_for 10 client_window XClock >/dev/null || fail "Return did not open Clock"
# What opens gets the keyboard: the strip lets go.
wait_for 5 focus_is "" || fail "the strip kept the keyboard on '$(focused_slot)' after Return"

xdotool windowactivate --sync "$terminal"
xdotool key ctrl+alt+0 Right
wait_for 5 focus_is "Clock" || fail "Ctrl+Alt+0 and Right focused '$(focused_slot)', not Clock"
xdotool key shift+F10
wait_for 5 menu_window >/dev/null || fail "Shift+F10 opened no context menu"
sleep 0.2
xdotool key Escape
wait_for 5 no_menu || fail "Escape did not close the context menu"
focus_is "Clock" || fail "the focus is on '$(focused_slot)' after the menu, not on Clock"

# Escape gives the keyboard back: no slot is focused and the terminal is still the active window.
xdotool key Escape
wait_for 5 focus_is "" || fail "Escape left '$(focused_slot)' focused"
terminal_active || fail "the terminal lost the focus"
