# The libraries the build needs, looked for once before any target is made,
# so that a missing one stops the configure with the Debian package that has
# it, not a finder's generic message. The folders that use them find them
# again, as they would in another project.

function(pvns_require found what package)
  if(NOT ${found})
    message(FATAL_ERROR "${what} was not found. On Debian or Ubuntu: apt-get install ${package} "
                        "(make run and make test install it where they can).")
  endif()
endfunction()

find_package(PkgConfig QUIET)
pvns_require(PKG_CONFIG_FOUND "pkg-config" pkg-config)

pkg_check_modules(PVNS_FOUND_GMPXX QUIET gmpxx)
pvns_require(PVNS_FOUND_GMPXX_FOUND "GMP's C++ library (gmpxx, through pkg-config)" libgmp-dev)

find_package(nlohmann_json 3.10 QUIET)
pvns_require(nlohmann_json_FOUND "nlohmann's JSON library (nlohmann_json 3.10 or later)" nlohmann-json3-dev)

# Terminfo, the only part of ncurses the program uses: its own library where
# ncurses is built with one (Debian's libtinfo), the whole of ncursesw elsewhere.
pkg_check_modules(TERMINFO QUIET IMPORTED_TARGET tinfo)
if(NOT TERMINFO_FOUND)
  pkg_check_modules(TERMINFO QUIET IMPORTED_TARGET ncursesw)
endif()
pvns_require(TERMINFO_FOUND "terminfo (tinfo or ncursesw, through pkg-config)" libncurses-dev)

if(BUILD_TESTING)
  find_package(GTest QUIET)
  pvns_require(GTest_FOUND "GoogleTest (or configure with -DBUILD_TESTING=OFF for the program alone)" libgtest-dev)
endif()
