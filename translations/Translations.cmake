# What the catalogues are made from, shared by the update_translations target and the check
# that the committed catalogues are current. The core's texts are read from its calls to
# `translate`, the backend's from QCoreApplication::translate: lupdate knows both by that name.
set(glob_flags CONFIGURE_DEPENDS)
if(CMAKE_SCRIPT_MODE_FILE)
  set(glob_flags)
endif()
file(GLOB_RECURSE ORRINET_TRANSLATED_SOURCES ${glob_flags} ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
list(SORT ORRINET_TRANSLATED_SOURCES)
file(GLOB ORRINET_TS_FILES ${glob_flags} ${PROJECT_SOURCE_DIR}/translations/orrinet_*.ts)
# No line numbers, so that moving code does not change the catalogues; texts gone from the
# sources leave them.
set(ORRINET_LUPDATE_OPTIONS -locations none -no-obsolete -no-ui-lines -silent)
