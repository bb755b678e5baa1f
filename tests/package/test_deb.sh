#!/usr/bin/env bash
# The Debian package as a user gets it: built with cpack from this build, installed by dpkg into a
# private root (never the system's), started from there on a private X session, quit, and removed.
# The private root holds no Qt or xcb, so dpkg is told to go on without them; the installed program
# then loads them from the machine, the packages its Depends name, which must be installed here.
: "${ORRINET_CPACK_CONFIG:?ORRINET_CPACK_CONFIG names CPackConfig.cmake in the build directory}"
: "${ORRINET_BUILD_DIR:?ORRINET_BUILD_DIR names the build directory}"
: "${ORRINET_SOURCE_DIR:?ORRINET_SOURCE_DIR names the source directory}"
ORRINET_BIN=installed-below source "$(dirname "$0")/../e2e/lib.sh"

cpack --config "$ORRINET_CPACK_CONFIG" -G DEB -B "$E2E_ROOT/cpack" >"$E2E_ROOT/cpack.log" 2>&1 ||
  { cat "$E2E_ROOT/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$E2E_ROOT"/cpack/orrinet_*.deb)

depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 libxcb1 libxcb-render0 libxcb-shape0; do
  grep -qE "(^|, )$lib( |,|$)" <<<"$depends" || fail "Depends lacks $lib: $depends"
done
for name in $(tr ',' '\n' <<<"$depends" | sed 's/(.*)//; s/|.*//' | tr -d ' '); do
  dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" ||
    fail "$name, which the package depends on, is not installed on this machine"
done
contents=$(dpkg-deb -c "$deb")
! grep -q autostart <<<"$contents" || fail "the package starts itself with the session: $contents"
# What Qt loads at run time without a library naming it: Qt's catalogues, its Wayland plugin.
for recommended in qt6-translations-l10n qt6-wayland; do
  grep -qE "(^|, )$recommended( |,|\$)" <<<"$(dpkg-deb -f "$deb" Recommends)" ||
    fail "the package does not recommend $recommended: $(dpkg-deb -f "$deb" Recommends)"
done

# What a Debian maintainer checks: lintian finds nothing at all, not even a pedantic or
# informational tag, and the program has every hardening the toolchain offers. Debian 12's own
# start files carry no control-flow marking, so no program built here can have it: not asked.
lintian --no-cfg --display-info --pedantic --fail-on error,warning,info,pedantic "$deb" >"$E2E_ROOT/lintian.log" 2>&1 ||
  { cat "$E2E_ROOT/lintian.log" >&2; fail "lintian found faults in the package"; }
[ -z "$(grep -v 'running with root privileges' "$E2E_ROOT/lintian.log")" ] ||
  { cat "$E2E_ROOT/lintian.log" >&2; fail "lintian has remarks on the package"; }

root=$E2E_ROOT/root
mkdir -p "$root"/var/lib/dpkg/{info,updates,triggers}
touch "$root"/var/lib/dpkg/{status,available}
in_root() { dpkg --root="$root" --log="$E2E_ROOT/dpkg.log" --force-not-root "$@"; }
in_root --force-depends --install "$deb" >"$E2E_ROOT/install.log" 2>&1 ||
  { cat "$E2E_ROOT/install.log" >&2; fail "dpkg could not install the package"; }
[ "$(in_root --status orrinet | sed -n 's/^Status: //p')" = "install ok installed" ] || fail "not installed"

files=(usr/bin/orrinet usr/share/applications/org.orrinet.Orrinet.desktop
  usr/share/dbus-1/services/org.orrinet.Orrinet.service usr/share/icons/hicolor/scalable/apps/orrinet.svg
  usr/share/metainfo/org.orrinet.Orrinet.metainfo.xml usr/share/man/man1/orrinet.1.gz
  usr/share/doc/orrinet/copyright usr/share/doc/orrinet/changelog.gz)
sizes=(16 22 24 32 48 64 128 256)
for size in "${sizes[@]}"; do files+=("usr/share/icons/hicolor/${size}x$size/apps/orrinet.png"); done
for f in "${files[@]}"; do [ -e "$root/$f" ] || fail "$f was not installed"; done
hardening-check --nocfprotection "$root/usr/bin/orrinet" >"$E2E_ROOT/hardening.log" 2>&1 ||
  { cat "$E2E_ROOT/hardening.log" >&2; fail "the program lacks hardening"; }
for size in "${sizes[@]}"; do
  png=$root/usr/share/icons/hicolor/${size}x$size/apps/orrinet.png
  [ "$(identify -format '%wx%h' "$png")" = "${size}x$size" ] || fail "the ${size}px icon is $(identify -format '%wx%h' "$png")"
done
# The icon's shape at every size: a 16px one is no blank square.
[ "$(convert "$root/usr/share/icons/hicolor/16x16/apps/orrinet.png" -alpha extract -format '%[fx:mean>0.2 && mean<0.9]' info:)" = 1 ] ||
  fail "the 16px icon is blank or a full square"

# Software centres find Orrinet by its metainfo, which names the desktop entry that is installed.
metainfo=$root/usr/share/metainfo/org.orrinet.Orrinet.metainfo.xml
appstreamcli validate --no-net --pedantic "$metainfo" >"$E2E_ROOT/appstream.log" 2>&1 ||
  { cat "$E2E_ROOT/appstream.log" >&2; fail "the metainfo is not valid"; }
grep -qF '<launchable type="desktop-id">org.orrinet.Orrinet.desktop</launchable>' "$metainfo" ||
  fail "the metainfo does not name the desktop entry"
grep -qE '<image>https://[^<]+\.png</image>' "$metainfo" || fail "the metainfo has no screenshot"

# The manual page: every option --help lists, and every file Orrinet writes.
manual=$(MANWIDTH=200 LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/orrinet.1.gz" 2>"$E2E_ROOT/man.log")
[ ! -s "$E2E_ROOT/man.log" ] || { cat "$E2E_ROOT/man.log" >&2; fail "man warns about the manual page"; }
for option in $("$root/usr/bin/orrinet" --help | grep -E '^ +-' | grep -oE -- '(^|[ ,])-{1,2}[a-z]+' | tr -d ' ,'); do
  grep -qF -- "$option" <<<"$manual" || fail "the manual page does not name $option"
done
for written in 'orrinet/defaults.json' 'autostart/orrinet.desktop' 'orrinet/icons/' 'orrinet.lock'; do
  grep -qF -- "$written" <<<"$manual" || fail "the manual page does not name $written"
done
[ "$(zcat "$root/usr/share/doc/orrinet/changelog.gz" | head -1 | grep -oE '\(.*\)')" = "($(dpkg-deb -f "$deb" Version))" ] ||
  fail "the changelog's latest entry is not the package's version"
entry=$root/usr/share/applications/org.orrinet.Orrinet.desktop
desktop-file-validate "$entry" || fail "the desktop entry is not valid"
grep -q '^Keywords=' "$entry" && grep -q '^Keywords\[fr\]=' "$entry" || fail "the desktop entry has no translated Keywords"
# A launcher activates the entry through the session bus, which starts the installed program.
grep -qx 'DBusActivatable=true' "$entry" || fail "the desktop entry is not D-Bus activatable"
service=$root/usr/share/dbus-1/services/org.orrinet.Orrinet.service
[ "$(sed -n 's/^Name=//p' "$service")" = org.orrinet.Orrinet ] && [ "$(sed -n 's/^Exec=//p' "$service")" = /usr/bin/orrinet ] ||
  fail "the bus's service file does not start the installed program: $(cat "$service")"

# Nothing of the build or source tree may be needed at run time: no library search path, and no
# path into either kept in the program, so it runs once they are moved away.
ORRINET_BIN=$root/usr/bin/orrinet
! readelf -d "$ORRINET_BIN" | grep -qE 'RPATH|RUNPATH' || fail "the installed program keeps a library path"
for tree in "$ORRINET_BUILD_DIR" "$ORRINET_SOURCE_DIR"; do
  ! strings "$ORRINET_BIN" | grep -qF "$tree" || fail "the installed program names $tree"
  ! ldd "$ORRINET_BIN" | grep -qF "$tree" || fail "the installed program loads a library from $tree"
done

start_session
store_json '{"pinnedApps": ["test-xlogo"], "iconSize": 20, "spacing": 10, "magnification": 1, "showDownloads": false}'
xdotool mousemove 600 500 click 1
handled_by_wm
start_orrinet
# "Settings…", "Focus the Strip", then "Quit Orrinet".
open_context_menu_at 2
xdotool key Down Down Down Return
wait_for 10 orrinet_ended || fail "Orrinet still runs after Quit"
status=0
wait "$ORRINET_PID" || status=$?
[ "$status" -eq 0 ] || fail "Orrinet quit with status $status"
ORRINET_PID=""
! bar_shown || fail "the bar is still shown"

in_root --purge orrinet >"$E2E_ROOT/remove.log" 2>&1 || { cat "$E2E_ROOT/remove.log" >&2; fail "dpkg could not remove it"; }
for f in "${files[@]}"; do [ ! -e "$root/$f" ] || fail "$f is still there after removal"; done
left=$(find "$root/usr" -type f 2>/dev/null || true)
[ -z "$left" ] || fail "files left after removal: $left"
echo PASS
