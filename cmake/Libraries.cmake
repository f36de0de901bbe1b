# What QUARVEL calls besides JUCE: Rubber Band stretches, TagLib tags, LAME encodes MP3 and libmpg123 decodes it.

find_package(PkgConfig REQUIRED)
pkg_check_modules(RUBBERBAND REQUIRED IMPORTED_TARGET rubberband>=3)
pkg_check_modules(TAGLIB REQUIRED IMPORTED_TARGET taglib)
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123>=1.31)

find_path(LAME_INCLUDE_DIR lame/lame.h REQUIRED)
find_library(LAME_LIBRARY mp3lame REQUIRED)

target_include_directories(quarvel SYSTEM PUBLIC "${LAME_INCLUDE_DIR}")
target_link_libraries(quarvel PUBLIC PkgConfig::RUBBERBAND PkgConfig::TAGLIB PkgConfig::MPG123
                      "${LAME_LIBRARY}")
