# zorn_add_gameplay_module(NAME SOURCES file... [LINKS library...])
# The shared object NAME, a gameplay module that the client loads from its content. It links every library of the
# client, as it shares their singletons, and is compiled with the settings that they were built with. LINKS are
# further libraries of the module's own.
function(zorn_add_gameplay_module name)
    cmake_parse_arguments(arg "" "" "SOURCES;LINKS" ${ARGN})
    if(NOT arg_SOURCES)
        message(FATAL_ERROR "zorn_add_gameplay_module(${name}) needs SOURCES.")
    endif()
    add_library(${name} SHARED ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE Zorn::libraries ${arg_LINKS})
    # A symbol that no library has is an error now, rather than when the client loads the module.
    target_link_options(${name} PRIVATE LINKER:--no-undefined)
    set_target_properties(${name} PROPERTIES CXX_EXTENSIONS OFF)
endfunction()
