#!/usr/bin/env bash
# A person whose desktop speaks Arabic: the settings window is mirrored (the Apps card's Add button
# at the card's left, where it is at the right in English), while the strip stays part of the top
# bar: at the screen's top right, its slots in the same order and at the same places. Orrinet has no
# Hebrew catalogue, so a Hebrew desktop gets the English texts laid out left to right, not mirrored
# into garble.
source "$(dirname "$0")/lib.sh"
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": true}'

strip_read() { [ "$(/usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" | wc -l)" -eq 3 ]; }

# Where the Apps card's Add button, named $1, sits in the settings window: "left" or "right" half.
add_button_side() {
  local found x y w h
  open_settings
  found=$(wait_for 10 a11y_extents "$1") || fail "no \"$1\" button"
  read -r x y w h <<<"$found"
  geometry_of "$(settings_window)"
  if [ $((x + w / 2)) -lt $((X + WIDTH / 2)) ]; then echo left; else echo right; fi
  xdotool windowactivate --sync "$(settings_window)" key Escape
  wait_for 5 settings_hidden || fail "the settings window did not close"
}

quit() {  # the item's name
  read_menu "$1" open_context_menu_at 2
  wait_for 10 orrinet_ended || fail "pressing \"$1\" did not quit"
}

start_orrinet
wait_for 10 strip_read || fail "the strip is not on the accessibility bus"
english=$(strip_shape 2-5)
geometry_of "$(bar_window)"
[ $((X + WIDTH)) -eq 1280 ] && [ "$Y" -eq 0 ] || fail "the bar is not at the top right: $X,$Y ${WIDTH}x$HEIGHT"
[ "$(add_button_side Add)" = right ] || fail "in English the Add button is not on the right"
quit "Quit Orrinet"

# The language, the Add button's name and side, the settings window's title, the quit item's name.
while IFS='|' read -r -u 3 language add side title quit_item; do
  unset LANGUAGE
  export $language
  SETTINGS_TITLE=$title
  start_orrinet
  wait_for 10 strip_read || fail "the strip is not on the accessibility bus with $language"
  shape=$(strip_shape 2-5)
  [ "$shape" = "$english" ] || fail "the strip differs with $language:
$shape
from English:
$english"
  [ "$(add_button_side "$add")" = "$side" ] || fail "with $language the Add button is not on the $side"
  screenshot "right-to-left-${language%% *}"
  quit "$quit_item"
done 3<<'EOF'
LANGUAGE=ar LANG=en_US.UTF-8|إضافة|left|إعدادات Orrinet|إنهاء Orrinet
LANG=ar_EG.UTF-8|إضافة|left|إعدادات Orrinet|إنهاء Orrinet
LANG=he_IL.UTF-8|Add|right|Orrinet Settings|Quit Orrinet
EOF
echo PASS
