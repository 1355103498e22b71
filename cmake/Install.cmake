# cmake --install: the launcher as bin/finwater, the SDL game behind it in
# libexec/finwater/finwater, the headless programs, fwdoc, fwlake and fwlog in bin, the play directory's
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
# The lake maker's checker and previewer, and the reader of the angler's log, beside the
# game whose data they draw with.
install(TARGETS fwlake fwlog RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# Every data file the game reads. Files a run leaves behind (a save, printer output, the
# unpacked manual, a hidden temporary file) belong to whoever ran it and are never shipped.
install(DIRECTORY ${FW_PLAY_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/finwater
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
  REGEX "/[Ff][Ii][Nn][Ww][Tt][Rr]\\.([Ss][Aa][Vv]|[Dd][Oo][Cc])$" EXCLUDE
  REGEX "/[Pp][Rr][Ii][Nn][Tt][Ee][Rr]\\.[Tt][Xx][Tt]$" EXCLUDE
  REGEX "/[Aa][Nn][Gg][Ll][Ee][Rr]\\.[Ll][Oo][Gg]$" EXCLUDE
  REGEX "/\\.[^/]*$" EXCLUDE)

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
  ${PROJECT_SOURCE_DIR}/docs/man/fwlog.6
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
