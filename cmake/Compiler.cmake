set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

set(THALOR_SANITIZERS "" CACHE STRING "What to pass to -fsanitize, or nothing")
option(THALOR_WARNINGS_AS_ERRORS "Fail the build on a warning" OFF)
option(THALOR_FUZZER "Instrument everything for libFuzzer, which then drives the fuzz tests (clang only)" OFF)

# Single precision is behaviour (prices, rewards, league places), so no step may be fused or reordered.
add_compile_options(-ffp-contract=off -Wall -Wextra -Wno-missing-field-initializers)
if(THALOR_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # The optimiser reports the first two inside the standard library's own strings and optionals.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -fpch-preprocess)
    if(CMAKE_UNITY_BUILD)
        # It takes each source that a unit includes for a header.
        add_compile_options(-Wno-subobject-linkage)
    endif()
elseif(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    # The prelude makes the engine's namespace inline for every layer, and each header reopens it by its plain name, as
    # the language allows.
    add_compile_options(-Wno-inline-namespace-reopened-noninline)
endif()

if(THALOR_FUZZER)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        message(FATAL_ERROR "libFuzzer comes with clang: configure with the fuzz preset")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(THALOR_SANITIZERS)
    add_compile_options(-fsanitize=${THALOR_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${THALOR_SANITIZERS})
    # GCC and clang tell the code about a sanitizer in different ways, so the build does it for both.
    if(THALOR_SANITIZERS MATCHES address)
        add_compile_definitions(THALOR_ADDRESS_SANITIZER)
    endif()
    if(THALOR_SANITIZERS MATCHES thread)
        add_compile_definitions(THALOR_THREAD_SANITIZER)
    endif()
    if(THALOR_SANITIZERS MATCHES thread AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        # The TCP library's completion handlers are ordered by fences, which the thread sanitizer cannot see through;
        # the compiler says so at every use, and the tests show the order holds.
        add_compile_options(-Wno-tsan)
    endif()
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        # Else a precompiled header that comes from the cache is refused for the times of the headers in it.
        add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# The programs look for their assets beside the folder that they are in.
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
