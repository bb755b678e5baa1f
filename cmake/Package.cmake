# The Debian package: `cpack -G DEB` in a build directory. Its Depends come from the libraries the
# installed program links (dpkg-shlibdeps), so they follow whatever Qt and xcb it was built with.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orrinet)
if(ORRINET_VERSION)
  set(CPACK_PACKAGE_VERSION ${ORRINET_VERSION})
else()
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
endif()
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Application icons in a strip on the menu bar")
set(CPACK_PACKAGE_DESCRIPTION [[Orrinet keeps your pinned and running applications in a thin strip at the
top of the screen, magnified under the pointer, with context menus, hot keys,
a recent-Downloads menu and a settings window.]])
set(ORRINET_MAINTAINER "Orrinet developers <dev@orrinet.invalid>" CACHE STRING
  "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORRINET_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads the SVG icon engine as a plugin, so no linked library names it; without it scalable
# theme icons are blank, but the strip still works.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6svg6")
include(CPack)
