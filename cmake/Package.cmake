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
# Stripped as Debian strips: without the compiler's notes, which nothing at run time reads.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/orrinet\" COMMAND_ERROR_IS_FATAL ANY)
endif()")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Application icons in a strip on the menu bar")
set(CPACK_PACKAGE_DESCRIPTION [[Orrinet keeps your pinned and running applications in a thin strip at the
top of the screen, magnified under the pointer, with context menus, hot keys,
a recent-Downloads menu and a settings window.]])
set(ORRINET_HOMEPAGE "https://orrinet.invalid" CACHE STRING
  "Orrinet's home page, where docs/contact-sheet.png is published as screenshots/contact-sheet.png")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ORRINET_HOMEPAGE}")
set(ORRINET_MAINTAINER "Orrinet developers <dev@orrinet.invalid>" CACHE STRING
  "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORRINET_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads the SVG icon engine as a plugin, so no linked library names it; without it scalable
# theme icons are blank, but the strip still works.
# Qt's own catalogues name keys and standard buttons in the user's language. On Wayland Qt loads
# its Wayland platform plugin, which no linked library names either.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libqt6svg6, qt6-translations-l10n, qt6-wayland")
include(CPack)

# What a distribution looks for besides the program: the manual page, the changelog and the
# copyright where Debian keeps them, compressed as it wants them (no name or time in the gzip
# header, so that a rebuild gives the same package); AppStream metainfo for software centres; the
# icon at the sizes of the hicolor theme, drawn from the SVG at build time.
find_program(ORRINET_GZIP gzip REQUIRED)
find_program(ORRINET_RSVG_CONVERT rsvg-convert REQUIRED)
set(out ${PROJECT_BINARY_DIR}/package)
configure_file(${PROJECT_SOURCE_DIR}/data/package/changelog.in ${out}/changelog @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/org.orrinet.Orrinet.metainfo.xml.in ${out}/org.orrinet.Orrinet.metainfo.xml @ONLY)
set(package_files "")
foreach(pair "${PROJECT_SOURCE_DIR}/data/orrinet.1|orrinet.1" "${out}/changelog|changelog")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 name)
  add_custom_command(OUTPUT ${out}/gz/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${out}/gz/${name}
    COMMAND ${ORRINET_GZIP} -9nf ${out}/gz/${name}
    DEPENDS ${source} VERBATIM)
  list(APPEND package_files ${out}/gz/${name}.gz)
endforeach()
set(svg ${PROJECT_SOURCE_DIR}/data/orrinet.svg)
foreach(size 16 22 24 32 48 64 128 256)
  set(png ${out}/icons/${size}x${size}/orrinet.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}/icons/${size}x${size}
    COMMAND ${ORRINET_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${svg}
    DEPENDS ${svg} VERBATIM)
  install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
  list(APPEND package_files ${png})
endforeach()
add_custom_target(orrinet_package_files ALL DEPENDS ${package_files})
install(FILES ${out}/gz/orrinet.1.gz DESTINATION share/man/man1)
install(FILES ${out}/gz/changelog.gz ${PROJECT_SOURCE_DIR}/data/package/copyright DESTINATION share/doc/orrinet)
install(FILES ${out}/org.orrinet.Orrinet.metainfo.xml DESTINATION share/metainfo)
