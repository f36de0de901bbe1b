# Language level, warnings, sanitizers, and the tools that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# A plug-in shares its process with strangers, so nothing but its entry points is exported.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_C_VISIBILITY_PRESET hidden)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

find_program(CCACHE ccache)
if(CCACHE)
    # Relative paths let every checkout share one cache; the sloppiness admits precompiled headers.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        "${CMAKE_COMMAND}" -E env
        "CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}"
        CCACHE_NOHASHDIR=1
        CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        "${CCACHE}")
    set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_CXX_COMPILER_LAUNCHER})

    # A cached header may have been precompiled in another checkout, which Clang would go looking for.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        add_compile_options(
            "SHELL:-Xclang -fno-pch-timestamp" "SHELL:-Xclang -fno-validate-pch" "SHELL:-Xclang -fmodules-embed-all-files")
    endif()
endif()

find_program(MOLD mold)
if(MOLD AND LINUX)
    add_link_options(-fuse-ld=mold)
endif()

if(QUARVEL_SANITIZERS)
    add_compile_options(-fsanitize=${QUARVEL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${QUARVEL_SANITIZERS})
endif()

add_library(quarvel_warnings INTERFACE)
if(MSVC)
    target_compile_options(quarvel_warnings INTERFACE /W4 $<$<BOOL:${QUARVEL_WARNINGS_AS_ERRORS}>:/WX>)
else()
    # Tables of records name only the fields that differ from the defaults.
    target_compile_options(quarvel_warnings INTERFACE
        -Wall -Wextra -Wno-missing-field-initializers $<$<BOOL:${QUARVEL_WARNINGS_AS_ERRORS}>:-Werror>)
endif()

# Clang blames the caller of std::stable_sort for a deprecated call inside GCC 12's library. GCC still warns of ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-Wno-deprecated-declarations)
endif()

set(QUARVEL_PRECOMPILED_HEADERS
    <juce_audio_utils/juce_audio_utils.h> <optional> <ranges> <span> <variant>)
