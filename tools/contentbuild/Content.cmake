# Runs contentbuild so every build has current packaged content:
#   <build>/packaged          what the game reads (plain bundles, plain list)
#   <build>/packaged-release  the enciphered forms, list enciphered (tests)
# The game, the tests and the benchmarks depend on it.

# Tools that draw art for the game. Each runs as
#   <tool> --content <source>/content --out <build>/generated
# and writes files under generated/assets/ that are packed like content/assets/.
set(VEMT_ART_TOOLS uiart foodmesh langtitle)

file(GLOB_RECURSE VEMT_CONTENT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set(VEMT_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
set(VEMT_GENERATED_STAMPS)
foreach(tool ${VEMT_ART_TOOLS})
  set(stamp ${VEMT_GENERATED_DIR}/${tool}.stamp)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VEMT_GENERATED_DIR}
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
            $<TARGET_FILE:${tool}> --content ${CMAKE_SOURCE_DIR}/content --out ${VEMT_GENERATED_DIR}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS ${tool} ${VEMT_CONTENT_FILES}
    COMMENT "Drawing art with ${tool}"
    VERBATIM)
  list(APPEND VEMT_GENERATED_STAMPS ${stamp})
endforeach()

set(VEMT_PACKAGED_STAMP ${CMAKE_BINARY_DIR}/packaged.stamp)
add_custom_command(OUTPUT ${VEMT_PACKAGED_STAMP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VEMT_GENERATED_DIR}
  COMMAND contentbuild --content ${CMAKE_SOURCE_DIR}/content --generated ${VEMT_GENERATED_DIR}
          --out ${CMAKE_BINARY_DIR}/packaged
  COMMAND contentbuild --content ${CMAKE_SOURCE_DIR}/content --generated ${VEMT_GENERATED_DIR}
          --out ${CMAKE_BINARY_DIR}/packaged-release --form enciphered --release-list
  COMMAND ${CMAKE_COMMAND} -E touch ${VEMT_PACKAGED_STAMP}
  DEPENDS contentbuild ${VEMT_CONTENT_FILES} ${VEMT_GENERATED_STAMPS}
  COMMENT "Packaging content/"
  VERBATIM)
add_custom_target(packaged_content ALL DEPENDS ${VEMT_PACKAGED_STAMP})
add_dependencies(vemt packaged_content)

# Test and bench executables are made after this file runs; they find the
# packaged folder through VEMT_PACKAGED_DIR.
function(vemt_depend_on_content)
  set(dirs "")
  if(VEMT_TESTS)
    list(APPEND dirs tests)
  endif()
  if(VEMT_BENCH)
    list(APPEND dirs bench)
  endif()
  foreach(dir ${dirs})
    if(EXISTS ${CMAKE_SOURCE_DIR}/${dir}/CMakeLists.txt)
      get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR}/${dir} PROPERTY BUILDSYSTEM_TARGETS)
      foreach(target ${targets})
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
          add_dependencies(${target} packaged_content)
          target_compile_definitions(${target} PRIVATE VEMT_PACKAGED_DIR="${CMAKE_BINARY_DIR}/packaged")
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL vemt_depend_on_content)
