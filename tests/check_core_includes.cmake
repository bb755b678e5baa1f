# Fails when a core source includes a toolkit, X11 or GLib header, or reaches up the core's own
# layers: nothing below app/ includes app/, and platform/ includes none of the other folders.
set(bad "")

# Every file under `folders` whose includes match `regex` (what follows `#include`).
function(forbid folders regex)
  foreach(folder ${folders})
    file(GLOB_RECURSE layer ${ROOT}/${folder}/*)
    foreach(f ${layer})
      file(STRINGS ${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*${regex}")
      if(lines)
        list(APPEND bad "${f}: ${lines}")
      endif()
    endforeach()
  endforeach()
  set(bad "${bad}" PARENT_SCOPE)
endfunction()
forbid("app;model;strip;settings;platform" "[<\"](Q[A-Za-z]|qt|xcb/|X11/|glib|gio/|gtk|dbus)")
forbid("platform;model;strip;settings" "\"app/")
forbid("platform" "\"(model|strip|settings|app)/")

if(bad)
  list(JOIN bad "\n" bad)
  message(FATAL_ERROR "core includes platform headers or reaches up a layer:\n${bad}")
endif()
