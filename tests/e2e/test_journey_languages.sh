#!/usr/bin/env bash
# A person in each of Orrinet's languages: the strip's menu and the settings window read to a
# screen reader in that language, with nothing left in English; no text of the settings window is
# cut off by the place it has (the window grows for a language that needs more than its usual
# width, and only then); a count reads in the language's plural form; and the strip is exactly as
# wide, every slot exactly where, it is in English.
source "$(dirname "$0")/lib.sh"
: "${TEXT_WIDTH:?TEXT_WIDTH names the text_width helper}"
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
start_session
start_a11y
store_json '{"pinnedApps": ["test-xlogo", "test-xclock"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": true}'

strip_read() { [ "$(/usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" | wc -l)" -eq 3 ]; }
xlogo_description() { /usr/bin/python3 "$(dirname "$0")/a11y_strip.py" "$ORRINET_PID" | awk -F'\t' 'NR == 1 { print $2 }'; }
settings_width() { geometry_of "$(settings_window)" && echo "$WIDTH"; }

# Every one-line label and button of the settings window holds its whole text: its width is at
# least the text's as Qt draws it (a button's with room for its frame).
texts_fit() {
  local texts widths
  texts=$(/usr/bin/python3 "$(dirname "$0")/a11y_texts.py" "$SETTINGS_TITLE") || fail "the settings window is not readable"
  [ "$(wc -l <<<"$texts")" -ge 12 ] || fail "too few texts in the settings window: $texts"
  widths=$(cut -f1,3,4 <<<"$texts" | "$TEXT_WIDTH")
  paste <(echo "$texts") <(echo "$widths") | awk -F'\t' '
    { room = $2 - ($1 == "push button" ? 6 : 0) }
    $5 > room { printf "\"%s\" needs %d px and has %d\n", $4, $5, room; cut = 1 }
    END { exit cut }'
}

# The menu's English names, and the settings window's, none of which a translation keeps.
english_menu=("Open X Logo" "Remove from Orrinet" "Move Right" "Show in Files" "Settings…" "Focus the Strip" "Quit Orrinet")
english_settings=("Appearance" "Icon size" "Spacing" "Magnification" "Downloads folder" "Start at login" "Add"
  "Restore Defaults" "Quit Orrinet")

start_orrinet
wait_for 10 strip_read || fail "the strip is not on the accessibility bus"
english=$(strip_shape 2-5)
open_settings
english_width=$(settings_width)
[ "$english_width" -eq 380 ] || fail "the settings window is $english_width px wide in English"
cut=$(texts_fit) || fail "texts cut off in English: $cut"
xdotool windowactivate --sync "$(settings_window)" key Escape
wait_for 5 settings_hidden || fail "the settings window did not close"
kill "$ORRINET_PID"
wait_for 10 orrinet_ended || fail "Orrinet did not quit"

# LANGUAGE | the settings window's title | "Settings…" | "Quit Orrinet" | the badge for 1, 3 and 21,
# where its forms differ
widths=""
while IFS='|' read -r -u 3 language title settings quit badges; do
  export LANGUAGE=$language
  SETTINGS_TITLE=$title
  start_orrinet
  wait_for 10 strip_read || fail "the strip is not on the accessibility bus in $language"
  shape=$(strip_shape 2-5)
  [ "$shape" = "$english" ] || fail "the strip differs in $language:
$shape
from English:
$english"

  # The pinned app's menu, read, then its settings item pressed.
  read_menu "$settings" open_context_menu_at 18
  names=$(jq -r '.name' <<<"$MENU_ITEMS")
  [ "$(wc -l <<<"$names")" -ge 6 ] || fail "the menu in $language has too few items: $names"
  for name in "${english_menu[@]}"; do
    ! grep -qxF "$name" <<<"$names" || fail "\"$name\" is still English in the menu in $language"
  done
  grep -qxF "$quit" <<<"$names" || fail "no \"$quit\" in the menu in $language: $names"
  wait_for 10 settings_shown || fail "\"$settings\" did not open \"$title\""

  tree=$(wait_for 10 /usr/bin/python3 "$(dirname "$0")/a11y_settings.py" tree) || fail "the settings window is not readable in $language"
  names=$(jq -r '.name' <<<"$tree")
  for name in "${english_settings[@]}"; do
    ! grep -qxF "$name" <<<"$names" || fail "\"$name\" is still English in the settings window in $language"
  done
  grep -qxF "$quit" <<<"$names" || fail "no \"$quit\" in the settings window in $language"
  cut=$(texts_fit) || { screenshot "languages-$language"; fail "texts cut off in $language: $cut"; }
  width=$(settings_width)
  [ "$width" -ge "$english_width" ] || fail "the settings window is narrower in $language: $width px"
  widths+="$language $width"$'\n'
  screenshot "languages-$language"
  xdotool windowactivate --sync "$(settings_window)" key Escape
  wait_for 5 settings_hidden || fail "the settings window did not close in $language"

  # An app that tells its unread count: the slot reads it in the form for that number (in the
  # languages whose forms differ most).
  if [ -n "$badges" ]; then
    coproc SENDER { /usr/bin/python3 "$(dirname "$0")/launcher_entry.py" test-xlogo count=1 count-visible=true; }
    E2E_PIDS+=($SENDER_PID)
    IFS=',' read -r -a forms <<<"$badges"
    for i in 0 1 2; do
      count=$(cut -d' ' -f$((i + 1)) <<<"1 3 21")
      [ "$i" -eq 0 ] || echo "count=$count" >&"${SENDER[1]}"
      read -r -t 10 sent <&"${SENDER[0]}" && [ "$sent" = sent ] || fail "the test app could not send"
      wait_for 10 sh -c "/usr/bin/python3 '$(dirname "$0")/a11y_strip.py' $ORRINET_PID | sed -n 1p | grep -qF -- '${forms[$i]}'" ||
        fail "a count of $count reads \"$(xlogo_description)\" in $language, not \"${forms[$i]}\""
    done
    kill "$SENDER_PID"
  fi

  kill "$ORRINET_PID"
  wait_for 10 orrinet_ended || fail "Orrinet did not quit in $language"
done 3<<'LANGUAGES'
de|Orrinet-Einstellungen|Einstellungen…|Orrinet beenden|
fr|Paramètres d'Orrinet|Paramètres…|Quitter Orrinet|1 nouveau,3 nouveaux,21 nouveaux
es|Configuración de Orrinet|Configuración…|Salir de Orrinet|
pt_BR|Configurações do Orrinet|Configurações…|Sair do Orrinet|
it|Impostazioni di Orrinet|Impostazioni…|Esci da Orrinet|
ru|Настройки Orrinet|Настройки…|Завершить Orrinet|1 новое,3 новых,21 новое
zh_CN|Orrinet 设置|设置…|退出 Orrinet|
ja|Orrinet の設定|設定…|Orrinet を終了|
ar|إعدادات Orrinet|الإعدادات…|إنهاء Orrinet|1 جديد,3 جديدة,21 جديدًا
LANGUAGES
echo "The settings window's width in each language (English: $english_width px):"
echo -n "$widths"
echo PASS
