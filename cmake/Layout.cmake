# Where an installed Finwater lives, relative to the prefix: Debian's places for games, the
# same under /usr and /usr/local. The launcher and the programs a player runs go to games/,
# the data the launcher copies into each player's directory to share/games/finwater, and the
# game program the launcher starts, which nobody runs by hand, to lib/games/finwater. Every
# installed program finds the others and the data relative to itself, so these three names
# are all a packager for another layout changes.
include(GNUInstallDirs)
set(FW_INSTALL_GAMESDIR games CACHE STRING "the launcher and the programs a player runs")
set(FW_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/finwater CACHE STRING
    "the play data the launcher copies into each player's directory")
set(FW_INSTALL_PROGRAMDIR lib/games/finwater CACHE STRING
    "the game program behind the launcher")

# fw_path_from_games(VAR PATH): PATH (relative to the prefix) as seen from the games directory.
function(fw_path_from_games var path)
  file(RELATIVE_PATH relative ${CMAKE_INSTALL_PREFIX}/${FW_INSTALL_GAMESDIR}
       ${CMAKE_INSTALL_PREFIX}/${path})
  set(${var} ${relative} PARENT_SCOPE)
endfunction()
