include(GoogleTest)

# The standard and maths headers that nearly every file needs, compiled once.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/empty.cpp CONTENT "")
set(ZORN_COMMON_HEADERS
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <ranges> <span> <string> <thread> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
add_library(zorn_pch OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(zorn_pch PRIVATE ${ZORN_COMMON_HEADERS})
add_library(zorn_test_pch OBJECT ${CMAKE_BINARY_DIR}/empty.cpp)
target_precompile_headers(zorn_test_pch PRIVATE ${ZORN_COMMON_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(zorn_test_pch PRIVATE GTest::gmock)

# Gives `target` every source file in and below the current folder, less those of folders below that are targets of
# their own (they have a CMakeLists.txt).
function(zorn_add_folder target pch)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${own_lists})
        cmake_path(GET list PARENT_PATH folder)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM ${pch})
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
endfunction()

# zorn_library(name [USES layer...] [LINKS library...])
# The current folder as the shared library zorn_<name>. USES are our own libraries, without the prefix.
function(zorn_library name)
    cmake_parse_arguments(arg "" "" "USES;LINKS" ${ARGN})
    list(TRANSFORM arg_USES PREPEND zorn_)
    add_library(zorn_${name} SHARED)
    zorn_add_folder(zorn_${name} zorn_pch)
    target_include_directories(zorn_${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/src>
                                                  $<INSTALL_INTERFACE:${ZORN_INSTALL_INCLUDEDIR}>)
    target_link_libraries(zorn_${name} PUBLIC ${arg_USES} PRIVATE ${arg_LINKS})
    zorn_install_library(zorn_${name} EXPORT_NAME ${name})
endfunction()

# Every native library, so that a program that finds them at run time can have them all built first.
add_custom_target(native_libraries)

# zorn_native_library(name [USES layer...] [LINKS library...])
# The current folder as lib<name>.so, which engine::EntryPoint finds at run time. Its target is <name>.
function(zorn_native_library name)
    cmake_parse_arguments(arg "" "" "USES;LINKS" ${ARGN})
    list(TRANSFORM arg_USES PREPEND zorn_)
    add_library(${name} SHARED)
    zorn_add_folder(${name} zorn_pch)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_LINKS})
    add_dependencies(native_libraries ${name})
endfunction()

# zorn_tests(name [USES layer...] [LINKS library...] [NEEDS target...])
# The current folder as the program <name>_tests, each test in a process of its own and labelled `name`.
# NEEDS are built first but not linked: what the tests load or start.
add_custom_target(tests)
function(zorn_tests name)
    cmake_parse_arguments(arg "" "" "USES;LINKS;NEEDS" ${ARGN})
    list(TRANSFORM arg_USES PREPEND zorn_)
    add_executable(${name}_tests)
    zorn_add_folder(${name}_tests zorn_test_pch)
    target_link_libraries(${name}_tests PRIVATE zorn_test_main ${arg_USES} ${arg_LINKS})
    set_target_properties(${name}_tests PROPERTIES ENABLE_EXPORTS ON DEFINE_SYMBOL "")
    if(arg_NEEDS)
        add_dependencies(${name}_tests ${arg_NEEDS})
    endif()
    add_dependencies(tests ${name}_tests)
    gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${name})
endfunction()

# zorn_fuzz(name USES layer... [LINKS library...])
# fuzz/<name>_fuzz.cpp as a libFuzzer program, or in other builds as a test that replays fuzz/corpus/<name>.
function(zorn_fuzz name)
    cmake_parse_arguments(arg "" "" "USES;LINKS" ${ARGN})
    list(TRANSFORM arg_USES PREPEND zorn_)
    add_executable(${name}_fuzz ${name}_fuzz.cpp)
    target_precompile_headers(${name}_fuzz REUSE_FROM zorn_pch)
    target_link_libraries(${name}_fuzz PRIVATE zorn_fuzz_main ${arg_USES} ${arg_LINKS})
    add_dependencies(fuzz_tests ${name}_fuzz)
    add_test(NAME Corpus.${name} COMMAND ${name}_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
    set_tests_properties(Corpus.${name} PROPERTIES LABELS fuzz)
endfunction()

# Adds each folder below the current one that has a CMakeLists.txt.
function(zorn_add_subfolders)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list ${lists})
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
