# The built-in drum kit. tools/drum-kit renders the percussion kit of a General MIDI soundfont with fluidsynth, one
# Ogg Vorbis file a note in build/<preset>/drums, named after its drum, and a source that embeds them.

find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_file(QUARVEL_DRUM_SOUNDFONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 REQUIRED
    DOC "The General MIDI soundfont whose percussion kit becomes the built-in drum kit")

file(GLOB drum_kit_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/drum-kit/*.cpp")
add_executable(drum_kit ${drum_kit_sources})
target_link_libraries(drum_kit PRIVATE quarvel_codecs quarvel_warnings)

set(QUARVEL_DRUM_FOLDER "${PROJECT_BINARY_DIR}/drums")
set(drum_data "${PROJECT_BINARY_DIR}/generated/DrumSounds.cpp")
add_custom_command(OUTPUT "${drum_data}"
    COMMAND drum_kit "${FLUIDSYNTH}" "${QUARVEL_DRUM_SOUNDFONT}" "${QUARVEL_DRUM_FOLDER}" "${drum_data}"
    DEPENDS drum_kit "${FLUIDSYNTH}" "${QUARVEL_DRUM_SOUNDFONT}"
    COMMENT "Rendering the drum kit"
    VERBATIM)

add_library(quarvel_drums STATIC "${drum_data}")
target_include_directories(quarvel_drums PRIVATE "${PROJECT_SOURCE_DIR}/src")
target_link_libraries(quarvel INTERFACE $<LINK_ONLY:quarvel_drums>)
