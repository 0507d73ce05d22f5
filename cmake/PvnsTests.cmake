# How ctest runs a GoogleTest program. Each program runs whole, in a few shards
# that ctest runs side by side: started under the sanitizers, a process costs
# more than most cases take, and a process per case spent more of a run
# starting than testing. PVNS_TEST_EACH_CASE gives each case a ctest test of
# its own, to pick one with ctest -R; --gtest_filter does that too.
option(PVNS_TEST_EACH_CASE "A ctest test for each GoogleTest case, not a few shards per program" OFF)

#   pvns_add_test_program(target [SHARDS n] [PROPERTIES name value ...])
function(pvns_add_test_program target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SHARDS" "PROPERTIES")
  set_property(GLOBAL APPEND PROPERTY pvns_test_programs ${target})
  if(PVNS_TEST_EACH_CASE)
    gtest_discover_tests(${target} DISCOVERY_MODE PRE_TEST PROPERTIES ${arg_PROPERTIES})
    return()
  endif()
  if(NOT arg_SHARDS)
    set(arg_SHARDS 1)
  endif()
  foreach(index RANGE 1 ${arg_SHARDS})
    math(EXPR shard "${index} - 1")
    if(arg_SHARDS EQUAL 1)
      set(name ${target})
    else()
      set(name ${target}.${index}_of_${arg_SHARDS})
    endif()
    add_test(NAME ${name} COMMAND ${target} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "GTEST_TOTAL_SHARDS=${arg_SHARDS};GTEST_SHARD_INDEX=${shard}"
                                            ${arg_PROPERTIES})
  endforeach()
endfunction()

# Every case of every test program has a readable name, to pick it with
# --gtest_filter (or ctest -R) and track it from build to build: a case type
# without a name of its own shows as its raw bytes.
function(pvns_add_test_names_check)
  get_property(programs GLOBAL PROPERTY pvns_test_programs)
  set(files "")
  foreach(program ${programs})
    list(APPEND files $<TARGET_FILE:${program}>)
  endforeach()
  add_test(NAME test_names.are_readable
           COMMAND sh -c "for program; do
                            names=$(\"$program\" --gtest_list_tests) || exit 1
                            case $names in *'byte object'*) echo \"$names\" | grep -F 'byte object'; exit 1 ;; esac
                          done" - ${files})
endfunction()
