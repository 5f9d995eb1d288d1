# One static library per source area, its sources globbed so that a new file needs
# no list edit. An area without sources yet is an interface library.
#   stk_area(name SOURCES <globs...> [DEPS <targets...>])
function(stk_area name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  set(srcs)
  foreach(pattern ${A_SOURCES})
    file(GLOB found CONFIGURE_DEPENDS ${pattern})
    list(APPEND srcs ${found})
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# One GoogleTest executable per test directory.
function(stk_test_dir name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(srcs)
    add_executable(${name} ${srcs})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
      STK_DATA_DIR="${STK_DATA_DIR}"
      STK_TEST_SOURCE_DIR="${PROJECT_SOURCE_DIR}/tests"
      STK_TEST_OUTPUT_DIR="${PROJECT_BINARY_DIR}/test-output")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  endif()
endfunction()
