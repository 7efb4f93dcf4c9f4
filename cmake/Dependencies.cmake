find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Makes the pkg-config modules available as deps::<name>. Their headers are found by every target and their flags are
# dropped, so that all targets compile alike and share one precompiled header.
function(zuraz_dependency name)
    pkg_check_modules(${name} REQUIRED QUIET ${ARGN})
    add_library(deps::${name} INTERFACE IMPORTED GLOBAL)
    target_link_libraries(deps::${name} INTERFACE ${${name}_LINK_LIBRARIES})
    include_directories(SYSTEM ${${name}_INCLUDE_DIRS})
endfunction()

zuraz_dependency(alsa alsa)
zuraz_dependency(benchmark benchmark)
zuraz_dependency(bullet bullet)
zuraz_dependency(curl libcurl)
zuraz_dependency(enet libenet)
zuraz_dependency(fluidsynth fluidsynth)
zuraz_dependency(fmt fmt)
zuraz_dependency(gles glesv2)
zuraz_dependency(gtest gmock_main gmock gtest)
zuraz_dependency(httplib cpp-httplib openssl)
zuraz_dependency(openal openal)
zuraz_dependency(sdl sdl2 SDL2_image SDL2_ttf)
zuraz_dependency(sodium libsodium)
zuraz_dependency(sqlite sqlite3)
zuraz_dependency(yaml yaml-cpp)
zuraz_dependency(zxing zxing)

# The HTTP server's header must see the options that its library was built with.
list(FILTER httplib_CFLAGS_OTHER INCLUDE REGEX "^-D")
add_compile_options(${httplib_CFLAGS_OTHER})
