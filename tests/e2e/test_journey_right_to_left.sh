#!/usr/bin/env bash
# A person whose desktop speaks Hebrew or Arabic: the settings window is mirrored (the Apps card's
# Add button at the card's left, where it is at the right in English), while the strip stays part
# of the top bar: at the screen's top right, its slots in the same order and at the same places.
source "$(dirname "$0")/lib.sh"
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": true}'

strip_read() { [ "$(/usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" | wc -l)" -eq 3 ]; }

# Where the Apps card's Add button sits in the settings window: "left" or "right" half.
add_button_side() {
  local found x y w h
  open_settings
  found=$(wait_for 10 a11y_extents "Add") || fail "no Add button"
  read -r x y w h <<<"$found"
  geometry_of "$(settings_window)"
  if [ $((x + w / 2)) -lt $((X + WIDTH / 2)) ]; then echo left; else echo right; fi
  xdotool windowactivate --sync "$(settings_window)" key Escape
  wait_for 5 settings_hidden || fail "the settings window did not close"
}

quit() {
  read_menu "Quit Orrinet" open_context_menu_at 2
  wait_for 10 orrinet_ended || fail "pressing \"Quit Orrinet\" did not quit"
}

start_orrinet
wait_for 10 strip_read || fail "the strip is not on the accessibility bus"
english=$(strip_shape 1,4)
geometry_of "$(bar_window)"
[ $((X + WIDTH)) -eq 1280 ] && [ "$Y" -eq 0 ] || fail "the bar is not at the top right: $X,$Y ${WIDTH}x$HEIGHT"
[ "$(add_button_side)" = right ] || fail "in English the Add button is not on the right"
quit

for language in "LANG=he_IL.UTF-8" "LANGUAGE=ar LANG=en_US.UTF-8"; do
  unset LANGUAGE
  export $language
  start_orrinet
  wait_for 10 strip_read || fail "the strip is not on the accessibility bus with $language"
  shape=$(strip_shape 1,4)
  [ "$shape" = "$english" ] || fail "the strip differs with $language:
$shape
from English:
$english"
  [ "$(add_button_side)" = left ] || fail "with $language the settings window is not mirrored"
  screenshot "right-to-left-${language%% *}"
  quit
done
echo PASS
