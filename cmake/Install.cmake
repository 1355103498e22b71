# cmake --install: the launcher as bin/finwater, the SDL game behind it in
# libexec/finwater/finwater, the headless programs, fwdoc and fwlake in bin, the play directory's
# files in share/finwater, the desktop entry, the AppStream metainfo, the icons and the manual
# pages. Every destination is relative to the prefix, and DESTDIR is honoured.
include(GNUInstallDirs)
# The reverse-DNS id that names the desktop entry and the metainfo. The icon and the window
# class stay plain "finwater".
set(FW_APP_ID org.finwater.finwater)
add_subdirectory(${PROJECT_SOURCE_DIR}/packaging ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS finwater RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/finwater)
install(PROGRAMS ${FW_LAUNCHER} DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS finwater-headless fwdoc fwdoc-headless RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The lake maker's checker and previewer, beside the game whose data it draws with.
install(TARGETS fwlake RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Every data file the game reads, as the build makes them from data/ (FW_PLAY_FILES, the
# list each data folder adds its outputs to): never what happens to lie in the play
# directory, where a run leaves its save and printouts and a file whose source is gone
# stays behind.
get_property(FW_SHIPPED_DATA GLOBAL PROPERTY FW_PLAY_FILES)
install(FILES ${FW_SHIPPED_DATA} DESTINATION ${CMAKE_INSTALL_DATADIR}/finwater
  PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
# The same list for the install test, a name a line.
list(TRANSFORM FW_SHIPPED_DATA REPLACE ".*/" "" OUTPUT_VARIABLE shipped_names)
list(SORT shipped_names)
list(JOIN shipped_names "\n" shipped_names)
file(WRITE ${CMAKE_BINARY_DIR}/shipped-data.txt "${shipped_names}\n")

install(FILES ${PROJECT_SOURCE_DIR}/packaging/${FW_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${FW_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS FW_ICON_SIZES)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/icons/${size}x${size}/finwater.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

install(FILES ${PROJECT_SOURCE_DIR}/docs/man/finwater.6 ${PROJECT_SOURCE_DIR}/docs/man/fwdoc.6
  ${PROJECT_SOURCE_DIR}/docs/man/finwater-headless.6
  ${PROJECT_SOURCE_DIR}/docs/man/fwdoc-headless.6 ${PROJECT_SOURCE_DIR}/docs/man/fwlake.6
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
