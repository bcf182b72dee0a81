# corvane_layer(NAME DEPS...) builds every .cpp of the calling folder into
# the static library corvane_<NAME>. Sources are globbed so that adding a
# file to a layer never means editing this list. Each layer is noted in the
# global property CORVANE_LAYERS, which the fuzz build instruments whole.
function(corvane_layer name)
  set_property(GLOBAL APPEND PROPERTY CORVANE_LAYERS corvane_${name})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    # A layer still being started: headers only.
    add_library(corvane_${name} INTERFACE)
    target_include_directories(corvane_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(corvane_${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(corvane_${name} STATIC ${sources})
  target_include_directories(corvane_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(corvane_${name} PUBLIC ${ARGN} PRIVATE corvane_options)
endfunction()

# corvane_test(NAME LIBS...) builds every .cpp of the calling folder into one
# GoogleTest program and registers its tests with CTest.
function(corvane_test name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main corvane_options)
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(test_${name} PRIVATE CORVANE_TEST_DATA="${PROJECT_SOURCE_DIR}/tests/data")
  if(CMAKE_CROSSCOMPILING)
    # Each start of a cross-built program goes through an emulator (Wine):
    # one CTest test per program instead of one per test case.
    add_test(NAME test_${name} COMMAND test_${name})
    set_tests_properties(test_${name} PROPERTIES TIMEOUT 900)
  else()
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 600)
  endif()
endfunction()

# corvane_gui_test(NAME LIBS...) builds every .cpp of the calling folder into
# one Qt test program with its own main (which creates the QApplication) and
# registers it with CTest under the offscreen platform.
function(corvane_gui_test name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  set_target_properties(test_${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(test_${name} PRIVATE ${ARGN} Qt6::Test GTest::gtest corvane_options)
  target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME test_${name} COMMAND test_${name})
  set(environment QT_QPA_PLATFORM=offscreen)
  if(CMAKE_CROSSCOMPILING)
    # Wine finds Qt's libraries, and MinGW's runtime beside them, on WINEPATH.
    string(REPLACE "/" "\\" qt_bin "Z:${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
    list(APPEND environment "WINEPATH=${qt_bin}")
  endif()
  set_tests_properties(test_${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 600)
endfunction()
