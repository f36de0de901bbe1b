# What a distributor chooses. Only one file sees these values, so changing them rebuilds next to nothing.

option(QUARVEL_DEV "Show the Developer menu and the editors' developer buttons" OFF)
set(QUARVEL_WEB_SITE "" CACHE STRING "Address of the web site behind Online Help and User Panel, as https://host")
set(QUARVEL_VERSION_SERVICE "" CACHE STRING "Address that Check for Updates asks for the latest version")

configure_file(cmake/BuildSettings.cpp.in generated/BuildSettings.cpp ESCAPE_QUOTES @ONLY)
target_sources(quarvel PRIVATE "${PROJECT_BINARY_DIR}/generated/BuildSettings.cpp")
