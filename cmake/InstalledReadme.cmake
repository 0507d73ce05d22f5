# The README as it is installed, with the licence, the changelog and the
# pictures beside it but not the sources: a link to a file that is installed
# too stays a link; a link to anything else (a source file, a folder, the
# contributors' guide) becomes its plain text, so no link of the installed
# copy leads nowhere. Made again whenever the README changes.
function(pvns_installed_readme destination)
  set(readme_file ${PROJECT_SOURCE_DIR}/README.md)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${readme_file})
  set(installed "")
  foreach(pattern IN LISTS ARGN)
    file(GLOB found RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/${pattern})
    list(APPEND installed ${found})
  endforeach()
  file(READ ${readme_file} readme)
  string(REGEX MATCHALL "\\[[^]\n]*\\]\\([^)\n]*\\)" links "${readme}")
  list(REMOVE_DUPLICATES links)
  foreach(link IN LISTS links)
    string(REGEX REPLACE "^\\[([^]]*)\\]\\(([^)]*)\\)$" "\\2" target "${link}")
    if(target MATCHES "^(#|[a-z]+://|mailto:)")
      continue()
    endif()
    list(FIND installed "${target}" at)
    if(at EQUAL -1)
      string(REGEX REPLACE "^\\[([^]]*)\\]\\(([^)]*)\\)$" "\\1" text "${link}")
      string(REPLACE "${link}" "${text}" readme "${readme}")
    endif()
  endforeach()
  file(WRITE ${destination} "${readme}")
endfunction()
