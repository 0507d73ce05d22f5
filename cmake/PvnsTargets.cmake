# What every one of our own targets is built with, applied in one place so
# that a new folder gets it without its CMakeLists asking.

# Our warning set. Users' and packagers' builds see the warnings but are never
# failed by them (a newer compiler may add one); our presets and CI turn them
# into errors with PVNS_WERROR.
set(pvns_warnings
    -Wall -Wextra -Wpedantic -Wconversion -Wdouble-promotion -Wshadow -Wold-style-cast -Wnon-virtual-dtor
    -Wno-missing-field-initializers)
# GCC 12's optimiser reports an overlapping copy (-Wrestrict) inside
# libstdc++'s own std::string code wherever a literal is put in front of a
# string ("x" + text, text.insert(0, "x")): a false report of the library's
# code, not ours, fixed in GCC 13. Code written the ordinary way must not fail
# an optimised build.
# Its -O3 reports writes out of bounds (-Warray-bounds, -Wstringop-overflow)
# inside std::vector's code in the alternatives of a std::visit that cannot
# be taken (a member pointer to a type the structure has no member of): false
# too, and ASan in the tests catches a real one at run time.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND pvns_warnings -Wno-restrict -Wno-array-bounds -Wno-stringop-overflow)
endif()
# The same set on both compilers: clang's -Wconversion also takes in
# -Wsign-conversion, which GCC's leaves out for C++, so code that GCC passes
# would fail only under clang.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND pvns_warnings -Wno-sign-conversion)
endif()

# Every stored number is rounded exactly once from extended precision; the
# compiler must not fuse, reorder or shorten any of that arithmetic, whatever
# flags a user adds.
set(pvns_arithmetic -ffp-contract=off -fno-fast-math)

# Each function and datum in a section of its own, so that the program's link
# (--gc-sections, src/app) leaves out what nothing uses, of ours and of the
# static C++ runtime alike: fewer pages for every start to map and fault in.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  set(pvns_sections -ffunction-sections -fdata-sections)
endif()

set(pvns_sanitizers -fsanitize=address,undefined,float-divide-by-zero,float-cast-overflow -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)

function(pvns_apply_build_rules target)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
    return()
  endif()
  set_target_properties(${target} PROPERTIES CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON CXX_EXTENSIONS OFF)
  target_compile_options(${target} PRIVATE ${pvns_warnings} ${pvns_arithmetic} ${pvns_sections})
  if(PVNS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(PVNS_SANITIZE)
    target_compile_options(${target} PRIVATE ${pvns_sanitizers})
    if(NOT type MATCHES "LIBRARY$")
      target_link_options(${target} PRIVATE ${pvns_sanitizers})
    endif()
  endif()
endfunction()

# Every target defined in `directory` and in the folders below it.
function(pvns_apply_build_rules_below directory)
  get_directory_property(targets DIRECTORY ${directory} BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    pvns_apply_build_rules(${target})
  endforeach()
  get_directory_property(subdirectories DIRECTORY ${directory} SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    pvns_apply_build_rules_below(${subdirectory})
  endforeach()
endfunction()
