# Run by CPack between the install into its staging directory and the making of the .deb:
# what Debian asks of a package beyond the install rules.
# - The programs go to /usr/games, where Debian keeps games, instead of /usr/bin. The
#   launcher and the programs find the game and its data relative to themselves, and
#   games/ lies as deep as bin/, so they still do.
# - The programs lose the .comment and .note sections the plain strip leaves in.
# - Manual pages are compressed with gzip -9n (no name, no time stamp: the same page always
#   gives the same bytes).
# - share/doc/finwater gets the copyright file and the changelog, compressed the same way,
#   and share/lintian/overrides/finwater says why lintian's remaining remarks stand.
set(usr ${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX})
if(NOT IS_DIRECTORY ${usr}/bin OR EXISTS ${usr}/games)
  message(FATAL_ERROR "deb-stage: expected ${usr}/bin and no ${usr}/games")
endif()
set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "deb-stage: ${ARGN} failed")
  endif()
endfunction()

function(gzip_into source target)
  execute_process(COMMAND gzip -9n -c ${source} OUTPUT_FILE ${target} RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "deb-stage: gzip ${source} failed")
  endif()
  file(CHMOD ${target} PERMISSIONS ${readable})
endfunction()

file(RENAME ${usr}/bin ${usr}/games)

file(GLOB_RECURSE programs LIST_DIRECTORIES false ${usr}/games/* ${usr}/libexec/*)
foreach(program IN LISTS programs)
  file(READ ${program} magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    run(${CPACK_FW_STRIP} --remove-section=.comment --remove-section=.note ${program})
  endif()
endforeach()

file(GLOB_RECURSE pages LIST_DIRECTORIES false ${usr}/share/man/*)
foreach(page IN LISTS pages)
  if(NOT page MATCHES "\\.gz$")
    gzip_into(${page} ${page}.gz)
    file(REMOVE ${page})
  endif()
endforeach()

set(doc ${usr}/share/doc/${CPACK_PACKAGE_NAME})
file(MAKE_DIRECTORY ${doc} ${usr}/share/lintian/overrides)
file(COPY_FILE ${CPACK_FW_PACKAGING_DIR}/copyright ${doc}/copyright)
gzip_into(${CPACK_FW_PACKAGING_DIR}/changelog ${doc}/changelog.gz)
set(overrides ${usr}/share/lintian/overrides/${CPACK_PACKAGE_NAME})
file(COPY_FILE ${CPACK_FW_PACKAGING_DIR}/lintian-overrides ${overrides})
file(CHMOD ${doc}/copyright ${overrides} PERMISSIONS ${readable})
