# vemt_folder_library(<target> <folder> <deps...>)
# Builds every .cpp below <folder> into one static library. A folder with no
# sources yet becomes an interface library so dependants still link.
# Includes are written from the repository root: #include "engine/core/Log.h".
function(vemt_folder_library target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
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

# vemt_test_folders(<libs...>)
# One GoogleTest executable per folder under tests/ that holds .cpp files:
# tests/engine/scene/*.cpp becomes test_engine_scene. Keeping suites apart
# means one broken suite never stops another from building.
function(vemt_test_folders)
  file(GLOB_RECURSE all CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(dirs "")
  foreach(src ${all})
    get_filename_component(dir ${src} DIRECTORY)
    list(APPEND dirs ${dir})
  endforeach()
  list(REMOVE_DUPLICATES dirs)
  foreach(dir ${dirs})
    file(GLOB sources ${dir}/*.cpp)
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${dir})
    string(REPLACE "/" "_" name "test_${rel}")
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE VEMT_SOURCE_DIR="${CMAKE_SOURCE_DIR}" VEMT_BINARY_DIR="${CMAKE_BINARY_DIR}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
      PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  endforeach()
endfunction()
