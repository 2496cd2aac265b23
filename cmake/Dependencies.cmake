# All of these are Debian packages, which scripts/setup installs.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
    sdl2 glesv2 bullet freetype2 stb tinygltf tomlplusplus sqlite3 nettle zlib libcurl
    libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# What only the engine may include.
add_library(thalor_platform_libraries INTERFACE)
target_include_directories(thalor_platform_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR} ${PLATFORM_INCLUDE_DIRS})
target_link_libraries(thalor_platform_libraries INTERFACE ${PLATFORM_LINK_LIBRARIES} Recast Detour DetourCrowd)

# What every source file is compiled with.
add_library(thalor_common INTERFACE)
target_include_directories(thalor_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(thalor_common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(thalor_common INTERFACE fmt::fmt Threads::Threads)
