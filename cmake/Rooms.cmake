# velarion_add_room(<name> [USES <rooms>...] [PUBLIC <libraries>...] [PRIVATE <libraries>...])
#
# Makes the library velarion_<name> of every source below the current folder but main.cpp.
# Templates, scripts and style sheets that lie beside the sources are compiled in as resources,
# under ":/<name>/<path below the folder>".
function(velarion_add_room name)
  cmake_parse_arguments(ROOM "" "" "USES;PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    set(sources CMakeLists.txt)
  endif()
  list(TRANSFORM ROOM_USES PREPEND velarion_)

  add_library(velarion_${name} STATIC ${sources})
  set_target_properties(velarion_${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_include_directories(velarion_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(velarion_${name} PUBLIC ${ROOM_USES} ${ROOM_PUBLIC} PRIVATE ${ROOM_PRIVATE})

  file(GLOB_RECURSE resources CONFIGURE_DEPENDS *.mustache *.js *.css *.qss)
  if(resources)
    qt_add_resources(velarion_${name} ${name}_resources
                     PREFIX /${name} BASE ${CMAKE_CURRENT_SOURCE_DIR} FILES ${resources})
  endif()
endfunction()
