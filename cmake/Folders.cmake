# The standard and JSON headers most files of the stack and the suites read,
# parsed once per library (and once for all suites) in the sanitizer build,
# where compiling is most of CI's time. Other builds parse them in every file,
# so a file that forgets an include still fails there.
set(VEMT_PRECOMPILED <string> <vector> <memory> <functional> <algorithm> <optional> <map> <filesystem>
    <nlohmann/json.hpp>)

# vemt_sanitizer_stack_options(<library>)
# Under the sanitizers the stack compiles at -O1, as the address sanitizer is
# meant to run. Unoptimized, every file instantiated each inline function it
# used with its own undefined-behaviour check records, all of which the
# sanitizer's table of globals kept alive: the suites' shared library carried
# a quarter of a gigabyte of them, relocated, registered and scanned for leaks
# in every test process, and the game played about ten frames a second. The
# suites' own files stay at -O0: optimizing their long test bodies cost more
# compile time than it saved. GCC's may-be-uninitialized guesses, which it
# makes only when optimizing, come from inside the standard library's regex
# and variant there: off, as in the other builds.
function(vemt_sanitizer_stack_options target)
  if(VEMT_SANITIZE)
    target_compile_options(${target} PRIVATE -O1 -Wno-maybe-uninitialized)
    target_precompile_headers(${target} PRIVATE ${VEMT_PRECOMPILED})
  endif()
endfunction()

# vemt_folder_library(<target> <folder> <deps...>)
# Builds every .cpp below <folder> into one static library. A folder with no
# sources yet becomes an interface library so dependants still link.
# Includes are written from the repository root: #include "engine/core/Log.h".
function(vemt_folder_library target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    # The stack also goes whole into the suites' shared library. Built so
    # whether tests are on or not, a folder switched between the two keeps
    # its objects; its functions are not replaced from outside, so they
    # compile as tightly as for an executable.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    target_compile_options(${target} PRIVATE -fno-semantic-interposition)
    vemt_sanitizer_stack_options(${target})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARGN})
    set_property(GLOBAL APPEND PROPERTY VEMT_STATIC_LIBS ${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
endfunction()

# vemt_link_whole(<target> <libs...>)
# Links every static library whole into <target>, then <libs...> as usual.
# The game needs every object: screens and template components enter their
# tables from static registrars that no other code refers to, and a plain
# static link would leave them out.
function(vemt_link_whole target)
  get_property(libs GLOBAL PROPERTY VEMT_STATIC_LIBS)
  set(files "")
  foreach(lib ${libs})
    string(APPEND files " $<TARGET_FILE:${lib}>")
  endforeach()
  target_link_options(${target} PRIVATE "SHELL:-Wl,--whole-archive${files} -Wl,--no-whole-archive")
  target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

# vemt_test_stack(<target> <libs...>)
# One shared library holding the whole stack and GoogleTest, with the suites'
# main: linked into each suite on its own, the stack made most of a sanitizer
# build's folder and of its link time. Every object goes in, so the static
# registrars run in every suite as in the game. Calls inside it bind to its
# own functions at link time (no symbol look-ups at start), while data
# (singletons, inline statics) keeps one definition per process. What a start
# still costs under the sanitizers is their records: the undefined-behaviour
# checks' records and the address sanitizer's table of them, 110 MB of data
# relocated page by page, registered and scanned for leaks in every process
# (a quarter of a second of CPU; packing the relative relocations shrinks their
# table, not the pages they write). A suite links <target> and
# gets the stack's include folders and the system libraries it uses; <libs...>
# are more libraries for every suite.
function(vemt_test_stack target)
  add_library(${target} SHARED ${CMAKE_CURRENT_SOURCE_DIR}/TestMain.cpp)
  vemt_link_whole(${target} ${VEMT_ALL_LIBS})
  target_link_options(${target} PRIVATE
    "SHELL:-Wl,--whole-archive $<TARGET_FILE:GTest::gmock> $<TARGET_FILE:GTest::gtest> -Wl,--no-whole-archive"
    -Wl,-Bsymbolic-functions -Wl,-z,pack-relative-relocs)
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}
    $<TARGET_PROPERTY:GTest::gmock,INTERFACE_INCLUDE_DIRECTORIES>)
  foreach(lib ${VEMT_ALL_LIBS})
    get_target_property(uses ${lib} INTERFACE_LINK_LIBRARIES)
    if(uses)
      list(REMOVE_ITEM uses ${VEMT_ALL_LIBS})
      target_link_libraries(${target} PUBLIC ${uses})
    endif()
  endforeach()
  target_link_libraries(${target} PUBLIC ${ARGN})
endfunction()

# vemt_test_folders(<stack>)
# One GoogleTest executable per folder under tests/ that holds .cpp files:
# tests/engine/scene/*.cpp becomes test_engine_scene. Keeping suites apart
# means one broken suite never stops another from building.
function(vemt_test_folders stack)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(dirs "")
  foreach(src ${all})
    get_filename_component(dir ${src} DIRECTORY)
    list(APPEND dirs ${dir})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  list(REMOVE_ITEM dirs ${CMAKE_CURRENT_SOURCE_DIR})
  set(first "")
  foreach(dir ${dirs})
    file(GLOB sources ${dir}/*.cpp)
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${dir})
    string(REPLACE "/" "_" name "test_${rel}")
    add_executable(${name} ${sources})
    # Position-independent objects reach the stack's data through the GOT:
    # no copy relocations, so each global lives once, where the stack put it.
    target_compile_options(${name} PRIVATE -fPIC)
    target_link_libraries(${name} PRIVATE ${stack})
    target_compile_definitions(${name} PRIVATE VEMT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VEMT_BINARY_DIR="${CMAKE_BINARY_DIR}")
    # The suites compile alike: the first one's headers serve them all.
    if(VEMT_SANITIZE AND first)
      target_precompile_headers(${name} REUSE_FROM ${first})
    elseif(VEMT_SANITIZE)
      target_precompile_headers(${name} PRIVATE ${VEMT_PRECOMPILED} <gtest/gtest.h>)
      set(first ${name})
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  endforeach()
endfunction()
