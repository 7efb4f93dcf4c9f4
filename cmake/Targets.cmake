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
    set_target_properties(zuraz_${name} PROPERTIES zuraz_uses "${arg_USES}")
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
    # Run in the build's own folder: a test finds its files from where the program is, never from where it starts.
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 ${properties})
endfunction()

# A coverage-guided fuzzer. The sources in FUZZED (under src/, without .cpp) are compiled again with its instrumentation;
# the layers in USES, and all that they use in turn, are linked without their own copies of those, so that it links
# what the game links. Each file in CORPUS is replayed by ctest, and seeds a longer run.
function(zuraz_fuzzer name)
    cmake_parse_arguments(arg "" "CORPUS" "SOURCES;FUZZED;USES" ${ARGN})
    list(JOIN arg_FUZZED "|" fuzzed_pattern)
    list(TRANSFORM arg_FUZZED REPLACE ".+" "${PROJECT_SOURCE_DIR}/src/\\0.cpp")
    add_executable(${name} ${arg_SOURCES} ${arg_FUZZED})
    target_precompile_headers(${name} PRIVATE ${zuraz_common_headers})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_options(${name} PRIVATE -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
    target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)

    set(pending ${arg_USES})
    set(layers)
    set(libraries)
    while(pending)
        list(POP_FRONT pending use)
        if(use MATCHES "^zuraz::(.+)$")
            set(layer ${CMAKE_MATCH_1})
            if(NOT layer IN_LIST layers)
                list(APPEND layers ${layer})
                get_target_property(uses zuraz_${layer} zuraz_uses)
                list(APPEND pending ${uses})
            endif()
        elseif(NOT use IN_LIST libraries)
            list(APPEND libraries ${use})
        endif()
    endwhile()
    foreach(layer ${layers})
        target_link_libraries(${name} PRIVATE
                              "$<FILTER:$<TARGET_OBJECTS:zuraz_${layer}>,EXCLUDE,/(${fuzzed_pattern})\\.cpp\\.o$>")
        add_dependencies(${name} zuraz_${layer})
    endforeach()
    target_link_libraries(${name} PRIVATE ${libraries})

    file(GLOB inputs CONFIGURE_DEPENDS ${arg_CORPUS}/*)
    add_test(NAME Fuzz.${name} COMMAND ${name} ${inputs})
endfunction()
