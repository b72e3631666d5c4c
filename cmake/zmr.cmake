# How every folder of the project is built and tested.

add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wno-missing-field-initializers)
if(DEFINED ENV{CI})
  add_compile_options(-Werror)
endif()

# zmr_library(<folder> SOURCES <files> LINKS <targets>) makes the library zmr_<folder>.
# A header with Q_OBJECT is found through the source file of the same name.
function(zmr_library folder)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_library(zmr_${folder} STATIC ${ARG_SOURCES})
  target_include_directories(zmr_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(zmr_${folder} PUBLIC ${ARG_LINKS})
endfunction()

# zmr_tests(<label> SOURCES <files> LINKS <targets>) makes <label>_tests, which
# `ctest -L <label>` runs with one process for each test.
function(zmr_tests label)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${label}_tests ${ARG_SOURCES})
  target_link_libraries(${label}_tests PRIVATE zmr_test_support zmr_test_main ${ARG_LINKS})
  gtest_discover_tests(${label}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES LABELS ${label} TIMEOUT 180)
endfunction()
