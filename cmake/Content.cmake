# The programs find their content at ../share/zuraz, in the build tree as when installed: Resources/ holds what is
# authored and Baked/ what the build makes of it.
set(ZURAZ_SHARE_DIR ${PROJECT_BINARY_DIR}/share/zuraz)
set(ZURAZ_BAKED_DIR ${ZURAZ_SHARE_DIR}/Baked)
file(MAKE_DIRECTORY ${ZURAZ_BAKED_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/Resources ${ZURAZ_SHARE_DIR}/Resources SYMBOLIC)
add_custom_target(zuraz_content ALL)

# Runs the program TOOL whenever it, or a file of Resources/ that matches one of the INPUTS patterns, has changed.
function(zuraz_bake name)
    cmake_parse_arguments(arg "" "TOOL" "INPUTS;ARGUMENTS" ${ARGN})
    list(TRANSFORM arg_INPUTS PREPEND ${PROJECT_SOURCE_DIR}/Resources/)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${arg_INPUTS})
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.baked)
    add_custom_command(OUTPUT ${stamp}
                       COMMAND ${arg_TOOL} ${arg_ARGUMENTS}
                       COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                       DEPENDS ${arg_TOOL} ${inputs}
                       COMMENT "Baking ${name}" VERBATIM)
    add_custom_target(bake_${name} DEPENDS ${stamp})
    add_dependencies(zuraz_content bake_${name})
endfunction()
