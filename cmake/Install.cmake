# cmake --install: the launcher as games/finwater, the SDL game behind it in
# lib/games/finwater/finwater, the headless programs, fwdoc, fwlake and fwlog in games, the play
# directory's files in share/games/finwater (the places are in cmake/Layout.cmake), the
# desktop entry, the AppStream metainfo, the icons, the manual pages, and the README and the
# worked lake example that fwlake(6) points to. Every destination is relative to the prefix,
# and DESTDIR is honoured.
# The reverse-DNS id that names the desktop entry and the metainfo. The icon and the window
# class stay plain "finwater".
set(FW_APP_ID org.finwater.finwater)
add_subdirectory(${PROJECT_SOURCE_DIR}/packaging ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS finwater RUNTIME DESTINATION ${FW_INSTALL_PROGRAMDIR})
install(PROGRAMS ${FW_LAUNCHER} DESTINATION ${FW_INSTALL_GAMESDIR})
install(TARGETS finwater-headless fwdoc fwdoc-headless RUNTIME DESTINATION ${FW_INSTALL_GAMESDIR})
# The lake maker's checker and previewer, and the reader of the angler's log, beside the
# game whose data they draw with.
install(TARGETS fwlake fwlog RUNTIME DESTINATION ${FW_INSTALL_GAMESDIR})

# Every data file the game reads, as the build makes them from data/ (FW_PLAY_FILES, the
# list each data folder adds its outputs to): never what happens to lie in the play
# directory, where a run leaves its save and printouts and a file whose source is gone
# stays behind.
get_property(FW_SHIPPED_DATA GLOBAL PROPERTY FW_PLAY_FILES)
install(FILES ${FW_SHIPPED_DATA} DESTINATION ${FW_INSTALL_DATADIR}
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

# The pages' headers name the release (PROJECT_VERSION); the two headless pages only
# include the pages of their windowed programs.
set(man_pages)
foreach(page IN ITEMS finwater fwdoc fwlake fwlog)
  configure_file(${PROJECT_SOURCE_DIR}/docs/man/${page}.6 ${CMAKE_BINARY_DIR}/man/${page}.6 @ONLY)
  list(APPEND man_pages ${CMAKE_BINARY_DIR}/man/${page}.6)
endforeach()
install(FILES ${man_pages} ${PROJECT_SOURCE_DIR}/docs/man/finwater-headless.6
  ${PROJECT_SOURCE_DIR}/docs/man/fwdoc-headless.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# What a player reads beside the manual pages: how to make a lake, with a worked example.
install(FILES ${PROJECT_SOURCE_DIR}/README.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${PROJECT_SOURCE_DIR}/docs/mypond.map DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
