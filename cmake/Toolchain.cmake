# Compiler settings that every target shares.

set(QUILLMOOR_OPTIMISE "-O2" CACHE STRING "Optimisation flag for the game's own code")
set(QUILLMOOR_SANITIZERS "" CACHE STRING "Comma-separated sanitizers")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Designated initialisers that leave fields at their defaults are the house style for options.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
    -gline-tables-only -fdebug-compilation-dir=. -fno-omit-frame-pointer -fPIE)
add_compile_definitions(_GLIBCXX_ASSERTIONS GLM_FORCE_CTOR_INIT ASIO_STANDALONE ASIO_NO_DEPRECATED)
# Debian's standard library trips this warning in its own std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold -Wl,--as-needed)

if(QUILLMOOR_SANITIZERS)
    add_compile_options(-fsanitize=${QUILLMOOR_SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${QUILLMOOR_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths, and a checksum in place of each precompiled header, let several checkouts share one cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
