# zefo_add_modules(dir...): adds each folder that has a CMakeLists.txt.
function(zefo_add_modules)
  foreach(dir IN LISTS ARGN)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt")
      add_subdirectory(${dir})
    endif()
  endforeach()
endfunction()

# zefo_add_library(name SOURCES ... DEPS ...): a static module library with the
# source root on its include path (includes read "engine/core/GameObject.h").
function(zefo_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  zefo_set_warnings(${name})
endfunction()
