# Checked builds.
#   FW_SANITIZE  address and undefined-behaviour sanitizers, stopping at the first fault.
#   FW_FUZZ      (clang only) libFuzzer coverage in every object, so the loaders' fuzz
#                targets see into the game code; implies FW_SANITIZE.
option(FW_SANITIZE "Build with address and undefined-behaviour sanitizers" OFF)
option(FW_FUZZ "Build the fuzz targets with libFuzzer (clang); implies FW_SANITIZE" OFF)

if(FW_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "FW_FUZZ needs clang: configure with CXX=clang++ CC=clang")
  endif()
  set(FW_SANITIZE ON CACHE BOOL "Build with address and undefined-behaviour sanitizers" FORCE)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(FW_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
