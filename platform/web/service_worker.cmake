# Writes the page's service worker: cmake -DBUNDLE=DIR -DTEMPLATE=FILE -DOUTPUT=FILE
# -DFILES=a;b;c -P service_worker.cmake. Its cache is named by a digest of the bundle's files
# (each file's name and SHA-256, in the list's order), so a new bundle replaces the cache.
set(listing "")
set(quoted "")
foreach(file IN LISTS FILES)
  if(NOT EXISTS ${BUNDLE}/${file})
    message(FATAL_ERROR "the bundle has no ${file}")
  endif()
  file(SHA256 ${BUNDLE}/${file} hash)
  string(APPEND listing "${file} ${hash}\n")
  list(APPEND quoted "'${file}'")
endforeach()
string(SHA256 digest "${listing}")
string(SUBSTRING ${digest} 0 16 FW_BUNDLE_DIGEST)
list(JOIN quoted ", " FW_BUNDLE_FILES)
set(FW_BUNDLE_FILES "'./', ${FW_BUNDLE_FILES}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
