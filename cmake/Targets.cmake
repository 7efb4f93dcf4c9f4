include(GoogleTest)

# One precompiled header of the standard library, GLM, fmt and JSON serves every target; tests get GoogleTest on top.
set(zuraz_common_headers
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <fstream> <functional> <map> <memory>
    <numeric> <optional> <ranges> <set> <span> <sstream> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(zuraz_pch OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(zuraz_pch PRIVATE ${zuraz_common_headers})
add_library(zuraz_test_pch OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(zuraz_test_pch PRIVATE ${zuraz_common_headers} <gtest/gtest.h> <gmock/gmock.h>)
# The tests' own code runs once: optimising it would cost more time than it saves.
target_compile_options(zuraz_test_pch PRIVATE -O0)

function(zuraz_glob_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# A layer of the code: every source under FOLDERS, less those under EXCLUDE, as the target zuraz::<name>. Its objects
# are linked whole, because component types register themselves and nothing else may refer to them.
function(zuraz_layer name)
    cmake_parse_arguments(arg "" "EXCLUDE" "FOLDERS;USES" ${ARGN})
    zuraz_glob_sources(sources ${arg_FOLDERS})
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/(${arg_EXCLUDE})/")
    endif()
    add_library(zuraz_${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/empty.cpp)
    target_precompile_headers(zuraz_${name} REUSE_FROM zuraz_pch)
    add_library(zuraz::${name} INTERFACE IMPORTED GLOBAL)
    target_link_libraries(zuraz::${name} INTERFACE $<TARGET_OBJECTS:zuraz_${name}> ${arg_USES})
    add_dependencies(zuraz::${name} zuraz_${name})
endfunction()

function(zuraz_program name)
    cmake_parse_arguments(arg "" "" "SOURCES;FOLDERS;USES" ${ARGN})
    if(arg_FOLDERS)
        zuraz_glob_sources(sources ${arg_FOLDERS})
    endif()
    add_executable(${name} ${arg_SOURCES} ${sources})
    target_precompile_headers(${name} REUSE_FROM zuraz_pch)
    target_link_libraries(${name} PRIVATE ${arg_USES})
endfunction()

# A test program links only the layers in USES, so a call into a higher layer fails at the link.
function(zuraz_tests name)
    cmake_parse_arguments(arg "" "LABEL" "FOLDERS;USES" ${ARGN})
    zuraz_glob_sources(sources ${arg_FOLDERS})
    if(arg_LABEL)
        set(properties PROPERTIES LABELS ${arg_LABEL})
    endif()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_precompile_headers(${name} REUSE_FROM zuraz_test_pch)
    target_compile_options(${name} PRIVATE -O0)
    target_link_libraries(${name} PRIVATE ${arg_USES} deps::gtest)
    add_dependencies(${name} zuraz_content)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} ${properties})
endfunction()
