#!/usr/bin/env bash
# A person whose desktop speaks German: the strip's menu and the settings window read in German
# to a screen reader ("Orrinet beenden", "Symbolgröße"), with nothing left in English, while the
# strip is exactly as wide, and every slot exactly where, it is in English: its layout does not
# depend on the length of any text.
source "$(dirname "$0")/lib.sh"
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": true}'

slot_names() { /usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" | cut -f1 | paste -sd'|'; }
# Waits for the strip to be on the accessibility bus with its three slots.
strip_read() { [ "$(/usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" | wc -l)" -eq 3 ]; }
quit_with() {
  read_menu "$1" open_context_menu_at 2
  wait_for 10 orrinet_ended || fail "pressing \"$1\" did not quit"
}

start_orrinet
wait_for 10 strip_read || fail "the strip is not on the accessibility bus"
english=$(strip_shape 4)
[ "$(slot_names)" = "X Logo|Clock|Downloads" ] || fail "the English slots read $(slot_names)"
quit_with "Quit Orrinet"

export LANGUAGE=de LANG=de_DE.UTF-8
SETTINGS_TITLE="Orrinet-Einstellungen"
start_orrinet
wait_for 10 strip_read || fail "the strip is not on the accessibility bus in German"
german=$(strip_shape 4)
[ "$german" = "$english" ] || fail "the strip differs in German:
$german
from English:
$english"

# The pinned app's menu, then "Einstellungen…" pressed.
read_menu "Einstellungen…" open_context_menu_at 18
for name in "X Logo öffnen" "Aus Orrinet entfernen" "Nach rechts verschieben" "In Dateien zeigen" \
  "Einstellungen…" "Leiste fokussieren" "Orrinet beenden"; do
  [ -n "$(menu_item "$name" role)" ] || fail "no item named \"$name\" in: $MENU_ITEMS"
done
# A screen reader hears the keys as the menu draws them: in German where Qt's own German catalogue
# is installed.
ctrl=Ctrl
[ ! -f /usr/share/qt6/translations/qtbase_de.qm ] || ctrl=Strg
for row in "X Logo öffnen|$ctrl+Alt+1" "Einstellungen…|$ctrl+,"; do
  [ "$(menu_item "${row%|*}" keys)" = "${row#*|}" ] ||
    fail "\"${row%|*}\" reads its keys as \"$(menu_item "${row%|*}" keys)\", not \"${row#*|}\""
done
wait_for 10 settings_shown || fail "pressing \"Einstellungen…\" did not open \"$SETTINGS_TITLE\""

# The settings window, as a screen reader reads it.
tree=$(wait_for 10 /usr/bin/python3 "$(dirname "$0")/a11y_settings.py" tree) || fail "the settings window is not readable"
names=$(jq -r '.name' <<<"$tree")
for name in "Erscheinungsbild" "Symbolgröße" "Abstand" "Vergrößerung" "Downloads-Ordner" "Apps" "Hinzufügen" \
  "Zurücksetzen" "Orrinet beenden"; do
  grep -qxF "$name" <<<"$names" || fail "no \"$name\" in the settings window: $names"
done
for english_name in "Appearance" "Icon size" "Spacing" "Magnification" "Downloads folder" "Add" \
  "Restore Defaults" "Quit Orrinet"; do
  ! grep -qxF "$english_name" <<<"$names" || fail "\"$english_name\" is still English in the settings window"
done
readout=$(jq -r 'select(.role == "slider" and .name == "Vergrößerung") | .description' <<<"$tree")
[ "$readout" = "100 %" ] || fail "the magnification reads \"$readout\", not \"100 %\""
screenshot german-settings
xdotool windowactivate --sync "$(settings_window)" key Escape
wait_for 5 settings_hidden || fail "the settings window did not close"

quit_with "Orrinet beenden"
echo PASS
