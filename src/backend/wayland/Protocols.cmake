# Client code for the Wayland protocols Orrinet speaks, generated at build time from the XML that
# Debian's packages install: wayland-protocols (xdg-shell, xdg-activation), and the wlr protocols,
# which Debian 12 ships only inside librust-wayland-protocols-dev. Nothing is copied into the tree.
# The generated code is C; C++ includes the headers through wayland/Protocols.h.
enable_language(C)
find_program(ORRINET_WAYLAND_SCANNER wayland-scanner REQUIRED)
pkg_get_variable(ORRINET_WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
file(GLOB ORRINET_WLR_PROTOCOLS_DIRS /usr/share/cargo/registry/wayland-protocols-*/wlr-protocols/unstable)
find_file(ORRINET_LAYER_SHELL_XML wlr-layer-shell-unstable-v1.xml PATHS ${ORRINET_WLR_PROTOCOLS_DIRS} NO_DEFAULT_PATH REQUIRED)
find_file(ORRINET_FOREIGN_TOPLEVEL_XML wlr-foreign-toplevel-management-unstable-v1.xml
  PATHS ${ORRINET_WLR_PROTOCOLS_DIRS} NO_DEFAULT_PATH REQUIRED)
find_file(ORRINET_VIRTUAL_POINTER_XML wlr-virtual-pointer-unstable-v1.xml PATHS ${ORRINET_WLR_PROTOCOLS_DIRS} NO_DEFAULT_PATH REQUIRED)
find_file(ORRINET_XDG_SHELL_XML xdg-shell.xml PATHS ${ORRINET_WAYLAND_PROTOCOLS_DIR}/stable/xdg-shell NO_DEFAULT_PATH REQUIRED)
find_file(ORRINET_XDG_ACTIVATION_XML xdg-activation-v1.xml PATHS ${ORRINET_WAYLAND_PROTOCOLS_DIR}/staging/xdg-activation
  NO_DEFAULT_PATH REQUIRED)

set(ORRINET_WAYLAND_PROTOCOL_DIR ${CMAKE_CURRENT_BINARY_DIR}/wayland-protocols)
file(MAKE_DIRECTORY ${ORRINET_WAYLAND_PROTOCOL_DIR})
set(ORRINET_WAYLAND_PROTOCOL_SOURCES "")
set(ORRINET_VIRTUAL_POINTER_SOURCES "")
# orrinet_wayland_protocol(<list> <name> <xml>): <name>-client.h and <name>.c in the protocol folder,
# added to <list>.
function(orrinet_wayland_protocol list name xml)
  set(header ${ORRINET_WAYLAND_PROTOCOL_DIR}/${name}-client.h)
  set(code ${ORRINET_WAYLAND_PROTOCOL_DIR}/${name}.c)
  add_custom_command(OUTPUT ${header} ${code}
    COMMAND ${ORRINET_WAYLAND_SCANNER} client-header ${xml} ${header}
    COMMAND ${ORRINET_WAYLAND_SCANNER} private-code ${xml} ${code}
    DEPENDS ${xml} VERBATIM)
  set(${list} ${${list}} ${header} ${code} PARENT_SCOPE)
endfunction()
orrinet_wayland_protocol(ORRINET_WAYLAND_PROTOCOL_SOURCES xdg-shell ${ORRINET_XDG_SHELL_XML})
orrinet_wayland_protocol(ORRINET_WAYLAND_PROTOCOL_SOURCES xdg-activation-v1 ${ORRINET_XDG_ACTIVATION_XML})
orrinet_wayland_protocol(ORRINET_WAYLAND_PROTOCOL_SOURCES wlr-layer-shell-unstable-v1 ${ORRINET_LAYER_SHELL_XML})
orrinet_wayland_protocol(ORRINET_WAYLAND_PROTOCOL_SOURCES wlr-foreign-toplevel-management-unstable-v1 ${ORRINET_FOREIGN_TOPLEVEL_XML})
# The tests' pointer: moves and clicks on a compositor whose seat has no devices.
orrinet_wayland_protocol(ORRINET_VIRTUAL_POINTER_SOURCES wlr-virtual-pointer-unstable-v1 ${ORRINET_VIRTUAL_POINTER_XML})
