# Runs contentbuild so every build has current packaged content:
#   <build>/packaged          what the game reads (plain bundles, plain list)
#   <build>/packaged-release  the enciphered forms, list enciphered (tests)
# The game, the tests and the benchmarks depend on it.
file(GLOB_RECURSE VEMT_CONTENT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
set(VEMT_PACKAGED_STAMP ${CMAKE_BINARY_DIR}/packaged.stamp)
add_custom_command(OUTPUT ${VEMT_PACKAGED_STAMP}
  COMMAND contentbuild --content ${CMAKE_SOURCE_DIR}/content --out ${CMAKE_BINARY_DIR}/packaged
  COMMAND contentbuild --content ${CMAKE_SOURCE_DIR}/content --out ${CMAKE_BINARY_DIR}/packaged-release
          --form enciphered --release-list
  COMMAND ${CMAKE_COMMAND} -E touch ${VEMT_PACKAGED_STAMP}
  DEPENDS contentbuild ${VEMT_CONTENT_FILES}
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
