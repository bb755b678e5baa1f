#!/usr/bin/env bash
# A screen reader, or a script speaking AT-SPI, sets the settings sliders' values directly, with the
# Value interface's SetCurrentValue method and with its CurrentValue property: values in range take
# effect, values past either end are held to the setting's range, and a value that is no number
# is refused with an error and changes nothing. Orrinet keeps running, the bar keeps a sane size,
# and the settings file holds only numbers within range.
source "$(dirname "$0")/lib.sh"
start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
start_orrinet
stored() { python3 -c 'import json,sys; print(json.load(open(sys.argv[1])).get(sys.argv[2]))' "$(store_file)" "$1" 2>/dev/null; }
set_value() { /usr/bin/python3 "$(dirname "$0")/a11y_set_value.py" "$@"; }

# Openbox may take the first synthetic click of a session for itself: give it one elsewhere.
xdotool mousemove 600 500 click 1
handled_by_wm
open_settings

# how it is set | slider | its key | value given | value stored
while IFS='|' read -r how slider key given want; do
  answer=$(set_value "$slider" "$given" "$how") || fail "$how $slider = $given: $answer"
  orrinet_alive || fail "Orrinet died when $how set $slider to $given"
  wait_for 5 output_is "$want" stored "$key" || fail "$how $slider = $given stored $key as $(stored "$key"), not $want"
done <<'VALUES'
method|Icon size|iconSize|18|18.0
method|Icon size|iconSize|1000|22.0
property|Icon size|iconSize|-5|14.0
property|Icon size|iconSize|100000|22.0
method|Spacing|spacing|30|24.0
property|Spacing|spacing|-5|4.0
method|Magnification|magnification|7|1.0
property|Magnification|magnification|-0.5|0.0
VALUES

# No number: refused with an error, and nothing changes.
before=$(cat "$(store_file)")
for how in method property; do
  for slider in "Icon size" Spacing Magnification; do
    for given in nan inf -inf; do
      set +e
      answer=$(set_value "$slider" "$given" "$how")
      status=$?
      set -e
      [ "$status" -eq 3 ] || fail "$how $slider = $given answered \"$answer\" (status $status), not an error"
      orrinet_alive || fail "Orrinet died when $how set $slider to $given"
    done
  done
done
[ "$(cat "$(store_file)")" = "$before" ] || fail "values that are no number changed the store: $(cat "$(store_file)")"
grep -q null "$(store_file)" && fail "the store holds a null: $(cat "$(store_file)")"

# Two icons at the largest size, the narrowest spacing: a bar of a few dozen pixels, as high as ever.
geometry_of "$(bar_window)"
[ "$HEIGHT" -eq 24 ] && [ "$WIDTH" -lt 100 ] || fail "the bar is ${WIDTH}x$HEIGHT"
echo PASS
