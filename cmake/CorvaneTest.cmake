# corvane_add_test(NAME <name> SOURCES <files...> LIBS <targets...> [GUI] [ALONE] [SERIAL] [OWN_PROGRAM])
# GUI tests need a display; the test runner starts them under xvfb-run.
# ALONE GUI tests press real keys or move the real pointer through the X
# server: each runs on a display of its own (tests/support/own-display), so
# that no other test's window takes the focus or lies under the pointer.
# ALONE tests without a display, and SERIAL ones, use what the machine has
# once (the build folder's install list): they run with no other test beside
# them.
#
# The test files of one folder are linked into a few test programs, one for
# each kind of test: <folder>_tests (plain), <folder>_gui_tests (a display),
# <folder>_alone_tests and <folder>_gui_alone_tests (alone, without and with
# a display). Every test case still runs once, as a process of its own: the
# test runner starts the program for that one case (--gtest_filter). Each
# file's compilation is a target of its own under <name> (an object library),
# so that definitions, libraries and dependencies that one test file needs
# are given to <name> as before and stay with that file: its definitions
# reach its compilation alone, its libraries and dependencies its program.
# Names of things at namespace scope in a test file must not clash with
# those of the other files of its folder: what a file keeps to itself lies
# in an unnamed namespace.
include(GoogleTest)
find_package(GTest QUIET)

# Test code is built with line tables for its debug information, which is
# what a backtrace of a failed test needs, and, in an optimised build, with
# the light optimisation that compiles a test file in about two thirds of
# the time; the libraries under test keep the build type's optimisation and
# full debug information.
set(CORVANE_TEST_COMPILE_OPTIONS "-g1;$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-O1>"
    CACHE STRING "Compile options of the test programs' own code")

# Test programs link with lld where it is installed: of the build's link
# steps theirs are the big ones, each holding the debug information of the
# libraries under test.
find_program(CORVANE_LLD NAMES ld.lld)
set(CORVANE_TEST_LINK_OPTIONS)
if(CORVANE_LLD)
  set(CORVANE_TEST_LINK_OPTIONS -fuse-ld=lld)
endif()

# The headers that nearly every test file reads, compiled once for all test
# files: the toolkit's, GoogleTest's and the standard library's.
function(corvane_test_pch)
  if(TARGET corvane_test_pch)
    return()
  endif()
  file(WRITE ${CMAKE_BINARY_DIR}/corvane_test_pch.cpp "")
  add_library(corvane_test_pch OBJECT ${CMAKE_BINARY_DIR}/corvane_test_pch.cpp)
  target_link_libraries(corvane_test_pch PRIVATE corvane::wx GTest::gtest GTest::gmock)
  target_compile_options(corvane_test_pch PRIVATE ${CORVANE_TEST_COMPILE_OPTIONS})
  target_precompile_headers(corvane_test_pch PRIVATE
    <gtest/gtest.h> <gmock/gmock.h>
    <wx/wx.h>
    <algorithm> <chrono> <cstdint> <cstdlib> <cstring> <filesystem> <fstream> <functional> <map> <memory>
    <optional> <set> <sstream> <string> <string_view> <thread> <utility> <vector>)
endfunction()

# corvane_test_program(<out var> <gui> <alone> <serial> [<name>]): the test
# program of the calling folder for one kind of test, made when first asked
# for; or, given a name, a program of that name.
function(corvane_test_program out gui alone serial)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(program ${folder})
  set(labels unit)
  set(test_main corvane_test_main)
  if(gui)
    string(APPEND program _gui)
    set(labels gui)
    set(test_main corvane_test_gui_main)
  endif()
  if(alone)
    string(APPEND program _alone)
  endif()
  string(APPEND program _tests)
  if(ARGC GREATER 4)
    set(program ${ARGV4})
  endif()
  set(run_serial OFF)
  if(serial OR (alone AND NOT gui))
    set(run_serial ON)
  endif()
  if(NOT TARGET ${program})
    add_executable(${program})
    target_link_libraries(${program} PRIVATE ${test_main} GTest::gtest GTest::gmock)
    target_link_options(${program} PRIVATE ${CORVANE_TEST_LINK_OPTIONS})
    if(alone AND gui AND NOT serial)
      # Read when the tests are listed and run: each starts on its own display.
      set_target_properties(${program} PROPERTIES
        CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/support/own-display)
    endif()
    # Listing a program's tests starts its toolkit, and perhaps a display of
    # its own, on a machine that may be busy.
    gtest_discover_tests(${program}
      DISCOVERY_MODE PRE_TEST
      DISCOVERY_TIMEOUT 30
      PROPERTIES LABELS ${labels}
                 ENVIRONMENT "CORVANE_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp"
                 TIMEOUT 300
                 RUN_SERIAL ${run_serial})
  endif()
  set(${out} ${program} PARENT_SCOPE)
endfunction()

# A test file that sets up the process for all of its tests before they
# start, with a variable at namespace scope whose initialiser calls setenv
# (a doubled screen, a dark theme, larger text), gets a program of its own,
# <name>_tests, so that the other files' tests never run in that set-up; so
# does a file given OWN_PROGRAM.
function(corvane_add_test)
  cmake_parse_arguments(T "GUI;ALONE;SERIAL;OWN_PROGRAM" "NAME" "SOURCES;LIBS" ${ARGN})
  corvane_test_pch()
  add_library(${T_NAME} OBJECT ${T_SOURCES})
  if(T_GUI)
    set(test_main corvane_test_gui_main)
  else()
    set(test_main corvane_test_main)
  endif()
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} ${test_main} corvane::wx GTest::gtest GTest::gmock)
  target_compile_options(${T_NAME} PRIVATE ${CORVANE_TEST_COMPILE_OPTIONS})
  target_precompile_headers(${T_NAME} REUSE_FROM corvane_test_pch)
  foreach(src IN LISTS T_SOURCES)
    get_filename_component(src ${src} ABSOLUTE)
    file(STRINGS ${src} set_up REGEX "^[^ /#].*[^_A-Za-z]setenv\\(")
    if(set_up)
      set(T_OWN_PROGRAM ON)
    endif()
  endforeach()
  if(T_OWN_PROGRAM)
    corvane_test_program(program "${T_GUI}" "${T_ALONE}" "${T_SERIAL}" ${T_NAME}_tests)
  else()
    corvane_test_program(program "${T_GUI}" "${T_ALONE}" "${T_SERIAL}")
  endif()
  target_link_libraries(${program} PRIVATE ${T_NAME})
  # The objects of an object library reach only a program that links it
  # itself, and once.
  get_target_property(linked ${program} CORVANE_OBJECT_LIBRARIES)
  if(NOT linked)
    set(linked)
  endif()
  foreach(lib IN LISTS T_LIBS)
    if(TARGET ${lib})
      get_target_property(real ${lib} ALIASED_TARGET)
      if(NOT real)
        set(real ${lib})
      endif()
      get_target_property(type ${real} TYPE)
      if(type STREQUAL "OBJECT_LIBRARY" AND NOT real IN_LIST linked)
        target_link_libraries(${program} PRIVATE ${real})
        list(APPEND linked ${real})
      endif()
    endif()
  endforeach()
  set_target_properties(${program} PROPERTIES CORVANE_OBJECT_LIBRARIES "${linked}")
endfunction()

# corvane_add_folder_tests(PREFIX <prefix> LIBS <targets...>)
# Every *Test.cpp file of the calling folder, named <prefix>_<file>; files
# named *GuiTest.cpp need a display, and those named *KeysGuiTest.cpp press
# real keys or move the pointer and run alone on a display of their own.
function(corvane_add_folder_tests)
  cmake_parse_arguments(F "" "PREFIX" "LIBS" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
  foreach(src IN LISTS test_sources)
    get_filename_component(name ${src} NAME_WE)
    if(name MATCHES "KeysGuiTest$")
      corvane_add_test(NAME ${F_PREFIX}_${name} SOURCES ${src} LIBS ${F_LIBS} GUI ALONE)
    elseif(name MATCHES "GuiTest$")
      corvane_add_test(NAME ${F_PREFIX}_${name} SOURCES ${src} LIBS ${F_LIBS} GUI)
    else()
      corvane_add_test(NAME ${F_PREFIX}_${name} SOURCES ${src} LIBS ${F_LIBS})
    endif()
  endforeach()
endfunction()

# corvane_test_runs_program(<test> <program target> <macro>)
# The test starts one of our programs as a process of its own on the test's
# display (tests/support/ProgramProcess.h): the program is built first and
# its path is given to the test as <macro>.
function(corvane_test_runs_program test program macro)
  if(NOT TARGET ${program})
    return()
  endif()
  add_dependencies(${test} ${program})
  target_compile_definitions(${test} PRIVATE ${macro}="$<TARGET_FILE:${program}>")
  target_link_libraries(${test} PRIVATE corvane_test_programs)
endfunction()
