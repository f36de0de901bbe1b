# The VST3 plug-in and the standalone application, and the one copy of JUCE that they and the tests share.

find_package(JUCE CONFIG REQUIRED)

# JUCE 7 draws its splash screen unless told not to. JUCE 8 has none, and warns of the flag in every build.
if(JUCE_VERSION VERSION_LESS 8)
    set(QUARVEL_NO_SPLASH_SCREEN JUCE_DISPLAY_SPLASH_SCREEN=0)
endif()

juce_add_plugin(QUARVEL
    PRODUCT_NAME "QUARVEL"
    COMPANY_NAME "Draxelo"
    BUNDLE_ID com.draxelo.quarvel
    PLUGIN_MANUFACTURER_CODE Drxl
    PLUGIN_CODE Qrvl
    FORMATS VST3 Standalone
    IS_SYNTH TRUE
    NEEDS_MIDI_INPUT TRUE
    NEEDS_MIDI_OUTPUT TRUE
    EDITOR_WANTS_KEYBOARD_FOCUS TRUE
    NEEDS_CURL TRUE
    VST3_CATEGORIES Instrument Generator Sampler Synth)

target_link_libraries(QUARVEL PRIVATE juce::juce_audio_utils juce::juce_cryptography juce::juce_dsp)

target_compile_definitions(QUARVEL PUBLIC
    JUCE_ALSA=1
    JUCE_JACK=1
    JUCE_USE_CURL=1
    JUCE_WEB_BROWSER=0
    ${QUARVEL_NO_SPLASH_SCREEN}
    JUCE_VST3_CAN_REPLACE_VST2=0
    JUCE_MODAL_LOOPS_PERMITTED=1) # only the tests run the message loop themselves

if(QUARVEL_SANITIZERS MATCHES "undefined" AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    get_target_property(audio_format_sources juce::juce_audio_formats INTERFACE_SOURCES)
    set_source_files_properties(${audio_format_sources} PROPERTIES
        COMPILE_OPTIONS "-fsanitize-ignorelist=${CMAKE_CURRENT_LIST_DIR}/SanitizerIgnoreList.txt")
endif()

# Debian's JUCE uses the system's codecs in place of its bundled copies, but does not link them.
add_library(quarvel_codecs INTERFACE)
if(LINUX)
    find_package(PkgConfig REQUIRED)
    pkg_check_modules(CODECS REQUIRED IMPORTED_TARGET zlib libpng libjpeg flac ogg vorbis vorbisenc vorbisfile)
    target_link_libraries(quarvel_codecs INTERFACE PkgConfig::CODECS)
endif()
target_link_libraries(QUARVEL PUBLIC quarvel_codecs)

# JUCE's modules are compiled into the QUARVEL target alone; this hands on their headers and settings.
add_library(quarvel_juce INTERFACE)
target_link_libraries(quarvel_juce INTERFACE QUARVEL)
target_compile_definitions(quarvel_juce INTERFACE
    "$<FILTER:$<TARGET_PROPERTY:QUARVEL,COMPILE_DEFINITIONS>,EXCLUDE,^(JucePlugin_Build_|JUCE_SHARED_CODE)>")
target_include_directories(quarvel_juce SYSTEM INTERFACE $<TARGET_PROPERTY:QUARVEL,INCLUDE_DIRECTORIES>)

set(QUARVEL_ENTRY_POINT "${PROJECT_SOURCE_DIR}/src/plugin/EntryPoint.cpp")
foreach(format IN ITEMS VST3 Standalone)
    target_sources(QUARVEL_${format} PRIVATE "${QUARVEL_ENTRY_POINT}")
    target_link_libraries(QUARVEL_${format} PRIVATE quarvel)
endforeach()

# Every thread that the plug-in's JUCE starts keeps SIGPIPE off, which only the plug-in's own link can arrange.
set(QUARVEL_PLUGIN_THREADS "${PROJECT_SOURCE_DIR}/src/plugin/PluginThreads.cpp")
set(QUARVEL_MODULE_WATCHES "${PROJECT_SOURCE_DIR}/src/plugin/ModuleWatches.cpp")
target_sources(QUARVEL_VST3 PRIVATE "${QUARVEL_PLUGIN_THREADS}" "${QUARVEL_MODULE_WATCHES}")
target_link_options(QUARVEL_VST3 PRIVATE LINKER:--wrap=pthread_create)

# A sanitizer's runtime comes with the host, so the plug-in cannot be linked against it.
if(QUARVEL_SANITIZERS)
    target_link_options(QUARVEL_VST3 PRIVATE LINKER:-z,undefs)
endif()

# Both products end up at the top of the build folder.
get_target_property(vst3_bundle QUARVEL_VST3 JUCE_PLUGIN_ARTEFACT_FILE)
set(QUARVEL_VST3_BUNDLE "${PROJECT_BINARY_DIR}/QUARVEL.vst3")
add_custom_command(TARGET QUARVEL_VST3 POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -E rm -rf "${QUARVEL_VST3_BUNDLE}"
    COMMAND "${CMAKE_COMMAND}" -E copy_directory "$<GENEX_EVAL:${vst3_bundle}>" "${QUARVEL_VST3_BUNDLE}"
    VERBATIM)
set_target_properties(QUARVEL_Standalone PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}")

# Unless QUARVEL_VST3_DIR names a folder, the plug-in goes to the VST3 folder of whoever runs `cmake --install`, read
# from the environment then: the build may have been configured by another user or with another HOME.
if(WIN32)
    set(user_vst3_dir [[$ENV{CommonProgramFiles}/VST3]])
    set(user_folder_variable CommonProgramFiles)
elseif(APPLE)
    set(user_vst3_dir [[$ENV{HOME}/Library/Audio/Plug-Ins/VST3]])
    set(user_folder_variable HOME)
else()
    set(user_vst3_dir [[$ENV{HOME}/.vst3]])
    set(user_folder_variable HOME)
endif()

# Earlier versions stored the configuring user's folder as the setting itself; that value now means the default.
cmake_language(EVAL CODE "set(configuring_user_vst3_dir \"${user_vst3_dir}\")")
if(QUARVEL_VST3_DIR STREQUAL configuring_user_vst3_dir)
    unset(QUARVEL_VST3_DIR CACHE)
endif()

set(QUARVEL_VST3_DIR "" CACHE PATH "Where `cmake --install` puts the plug-in; empty for the installing user's own")

if(QUARVEL_VST3_DIR)
    install(DIRECTORY "${QUARVEL_VST3_BUNDLE}" DESTINATION "${QUARVEL_VST3_DIR}" USE_SOURCE_PERMISSIONS)
else()
    install(CODE "
        if(\"\$ENV{${user_folder_variable}}\" STREQUAL \"\")
            message(FATAL_ERROR \"${user_folder_variable} is not set: say where the plug-in goes with QUARVEL_VST3_DIR\")
        endif()
        file(INSTALL DESTINATION \"${user_vst3_dir}\" TYPE DIRECTORY USE_SOURCE_PERMISSIONS
             FILES \"${QUARVEL_VST3_BUNDLE}\")")
endif()
