find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(Protobuf REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name cpp-httplib egl freetype2 glesv2 libcrypto libcurl libpcre2-8 libssl openal sdl2 sqlite3 stb vorbisfile x11 zlib)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET ${name})
endforeach()

# SDL asks for a macro that nothing reads any more, and that would keep its users from the precompiled header.
set_property(TARGET PkgConfig::sdl2 PROPERTY INTERFACE_COMPILE_OPTIONS "")
