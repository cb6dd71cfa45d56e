set(ZORN_SANITIZERS "" CACHE STRING "What to pass to -fsanitize=")
option(ZORN_FUZZING "Link the fuzz targets with libFuzzer instead of the corpus player" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/lib)
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# What code built elsewhere against our headers (a gameplay module) must share with us: the maths' conventions, which
# inline code of the headers bakes in, fmt as the shared library that the host loads, and floating point without fused
# operations, so that the same expression gives the same result on both sides. The installed package hands them on.
set(ZORN_SHARED_DEFINITIONS GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT FMT_SHARED)
set(ZORN_SHARED_OPTIONS -ffp-contract=off)

# Everything is compiled alike, so that one precompiled header serves libraries and programs.
add_compile_options(-fPIC -fno-semantic-interposition ${ZORN_SHARED_OPTIONS})
add_compile_options(-Wall -Wextra -Wsuggest-override -Wno-missing-field-initializers -Werror)
add_compile_definitions(${ZORN_SHARED_DEFINITIONS})
add_link_options(-fuse-ld=mold)
link_libraries(Threads::Threads)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 sees overlaps in plain std::string concatenation.
    add_compile_options(-Wno-restrict)
else()
    # clang reports the standard library's own use of its deprecated temporary buffers in stable sorts, which the
    # library hides from g++ alone.
    add_compile_options(-Wno-error=deprecated-declarations)
endif()

if(ZORN_SANITIZERS)
    add_compile_options(-fsanitize=${ZORN_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZORN_SANITIZERS})
else()
    # The linker holds the layers apart: a library cannot call one that it does not list.
    string(APPEND CMAKE_SHARED_LINKER_FLAGS " -Wl,--no-undefined")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
