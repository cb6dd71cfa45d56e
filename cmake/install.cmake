# What `cmake --install` puts under its prefix: the libraries and the client beside the native libraries that it finds
# at run time, the headers, the tools, the CMake package "Zorn" with which a gameplay module is built elsewhere, and the
# documents with the example module.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZORN_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/zorn)
set(ZORN_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/Zorn)

# zorn_install_library(target [EXPORT_NAME name])
# Installs a shared library, which finds the others in its own folder. With EXPORT_NAME it is also Zorn::<name> in
# the package.
function(zorn_install_library target)
    cmake_parse_arguments(arg "" "EXPORT_NAME" "" ${ARGN})
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
    if(arg_EXPORT_NAME)
        set_target_properties(${target} PROPERTIES EXPORT_NAME ${arg_EXPORT_NAME})
        set_property(GLOBAL APPEND PROPERTY ZORN_EXPORTED_LIBRARIES ${target})
        install(TARGETS ${target} EXPORT ZornTargets LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
    else()
        install(TARGETS ${target} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
    endif()
endfunction()

# Called once every target exists.
function(zorn_install_package)
    file(RELATIVE_PATH to_libraries ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
         ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR})
    set(programs zorn-client zorn-pack zorn-serve)
    set_target_properties(${programs} PROPERTIES INSTALL_RPATH "$ORIGIN/${to_libraries}")
    install(TARGETS ${programs} EXPORT ZornTargets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

    # Built in the tree, these come from the compile options of every target; outside it, from the package.
    foreach(definition ${ZORN_SHARED_DEFINITIONS})
        target_compile_definitions(zorn_runtime INTERFACE $<INSTALL_INTERFACE:${definition}>)
    endforeach()
    foreach(option ${ZORN_SHARED_OPTIONS})
        target_compile_options(zorn_runtime INTERFACE $<INSTALL_INTERFACE:${option}>)
    endforeach()
    target_compile_features(zorn_runtime PUBLIC cxx_std_20)

    # All of them, as the client loads them all and a module may call any.
    get_property(libraries GLOBAL PROPERTY ZORN_EXPORTED_LIBRARIES)
    add_library(zorn_libraries INTERFACE)
    target_link_libraries(zorn_libraries INTERFACE ${libraries})
    set_target_properties(zorn_libraries PROPERTIES EXPORT_NAME libraries)
    install(TARGETS zorn_libraries EXPORT ZornTargets)

    install(DIRECTORY ${PROJECT_SOURCE_DIR}/src/ DESTINATION ${ZORN_INSTALL_INCLUDEDIR}
            FILES_MATCHING PATTERN "*.h" PATTERN "app" EXCLUDE)
    # So that the prefix alone is enough to start a module from.
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/ DESTINATION ${CMAKE_INSTALL_DOCDIR})
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
    install(EXPORT ZornTargets NAMESPACE Zorn:: DESTINATION ${ZORN_INSTALL_CMAKEDIR})
    configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/package/ZornConfig.cmake.in
                                  ${CMAKE_BINARY_DIR}/package/ZornConfig.cmake INSTALL_DESTINATION ${ZORN_INSTALL_CMAKEDIR})
    # The client checks a module's interface version when it loads it; this only keeps a project from a client too
    # far from the one that it asks for.
    write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/ZornConfigVersion.cmake VERSION ${PROJECT_VERSION}
                                     COMPATIBILITY SameMinorVersion)
    install(FILES ${CMAKE_BINARY_DIR}/package/ZornConfig.cmake ${CMAKE_BINARY_DIR}/package/ZornConfigVersion.cmake
                  ${PROJECT_SOURCE_DIR}/cmake/package/ZornModule.cmake DESTINATION ${ZORN_INSTALL_CMAKEDIR})
endfunction()
