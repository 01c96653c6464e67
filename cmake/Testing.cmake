# GoogleTest programs, each case of which is a CTest test with a process of its own.

enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# brinmoor_test(<name> FOLDERS <folder>... [LIBRARIES <target>...] [DEPENDS <target>...])
function(brinmoor_test name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;LIBRARIES;DEPENDS" ${ARGN})
  brinmoor_sources(sources ${ARG_FOLDERS})
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} GTest::gmock GTest::gtest_main)
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 600)
endfunction()
