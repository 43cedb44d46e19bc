# One library target per module folder: every .cpp below the folder is a source.
# Headers are included from the project root, e.g. #include "host/core/World.hpp".
function(game_module name)
  cmake_parse_arguments(MODULE "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC ${MODULE_DEPS})
endfunction()

# One GoogleTest program per module: every .cpp in tests/<module>/.
function(game_module_tests module)
  cmake_parse_arguments(TESTS "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${module}/*.cpp")
  if(NOT sources)
    return()
  endif()
  add_executable(${module}_tests ${sources})
  target_link_libraries(${module}_tests PRIVATE ${module} test_support ${TESTS_DEPS}
                        GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${module}_tests DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "GAME_CONTENT_DIR=${GAME_CONTENT_DIR}")
endfunction()
