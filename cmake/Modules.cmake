# One library target per module folder: every .cpp below the folder is a source,
# except those in its demonstration folders (below). Headers are included from
# the project root, e.g. #include "host/core/World.hpp".
#
# Demonstration code (a module's demo scenes' components, and the save system's
# example game) is not part of the game library: each folder named in
# GAME_DEMO_FOLDERS directly below a module builds into its own target
# <module>_<folder> (save_demo, save_game, narration_demo, ...), which links the
# module. content/ and the module's tests link them; game_module_targets()
# names them.
set(GAME_DEMO_FOLDERS demo game)

function(game_module name)
  cmake_parse_arguments(MODULE "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE all_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  set(sources)
  foreach(source IN LISTS all_sources)
    file(RELATIVE_PATH relative "${CMAKE_CURRENT_SOURCE_DIR}" "${source}")
    string(REGEX MATCH "^[^/]+/" top "${relative}")
    string(REGEX REPLACE "/$" "" top "${top}")
    if(NOT top IN_LIST GAME_DEMO_FOLDERS)
      list(APPEND sources "${source}")
    endif()
  endforeach()
  add_library(${name} STATIC ${sources})
  # Installed, the headers are under include/<package>/ (cmake/Install.cmake).
  target_include_directories(${name} PUBLIC "$<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>"
                                            "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/${GAME_PACKAGE_NAME}>")
  target_compile_features(${name} PUBLIC cxx_std_20)
  target_link_libraries(${name} PUBLIC ${MODULE_DEPS})

  set(demo_targets)
  foreach(folder IN LISTS GAME_DEMO_FOLDERS)
    file(GLOB_RECURSE demo_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
    if(demo_sources)
      add_library(${name}_${folder} STATIC ${demo_sources})
      target_link_libraries(${name}_${folder} PUBLIC ${name})
      list(APPEND demo_targets ${name}_${folder})
    endif()
  endforeach()
  set_property(TARGET ${name} PROPERTY GAME_DEMO_TARGETS "${demo_targets}")
endfunction()

# Sets `out` to the module's library followed by its demonstration targets.
function(game_module_targets out module)
  get_property(demos TARGET ${module} PROPERTY GAME_DEMO_TARGETS)
  set(${out} ${module} ${demos} PARENT_SCOPE)
endfunction()

# One GoogleTest program per module: every .cpp in tests/<module>/, linked with
# the module and its demonstration targets.
function(game_module_tests module)
  cmake_parse_arguments(TESTS "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${module}/*.cpp")
  if(NOT sources)
    return()
  endif()
  game_module_targets(module_targets ${module})
  add_executable(${module}_tests ${sources})
  target_link_libraries(${module}_tests PRIVATE ${module_targets} test_support ${TESTS_DEPS}
                        GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${module}_tests DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "GAME_CONTENT_DIR=${GAME_CONTENT_DIR}")
endfunction()
