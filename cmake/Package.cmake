# The Debian package, made by CPack from the install rules (cmake/Install.cmake) of an
# existing build: `./dev deb`, or `cpack --config BUILD/CPackConfig.cmake`. The programs are
# stripped, their dependencies come from dpkg-shlibdeps, and packaging/deb-stage.cmake does
# what only a Debian package asks for (the programs in /usr/games, compressed manual pages,
# the copyright file, the changelog, lintian's overrides).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME finwater)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT
    "Finwater maintainers <maintainers@users.noreply.c-seed-023d8cf1.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bass-fishing tournament game in the manner of the DOS era")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[
Finwater is a bass-fishing simulation and tutorial in the manner of the DOS
games of the early nineties: a 640 x 350, 16-colour EGA screen, PC-speaker
tunes, an optional mouse and printing. You pick a lake, a skill level and your
name; then you have six hours of game time to run a bass boat over the lake,
choose rods, lures and colours, cast, fight and land fish, keep the five
heaviest in the live well and weigh them in at the flag.

The package holds the game, four lakes, the help texts and glossary, the honor
rolls, fwdoc (a text-mode viewer that prints and searches the manual) and the
headless harness that replays any session exactly.]])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/packaging/deb-stage.cmake)
# Read by deb-stage.cmake: CPack hands every CPACK_ variable on to its scripts.
set(CPACK_FW_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(CPACK_FW_STRIP ${CMAKE_STRIP})
include(CPack)
