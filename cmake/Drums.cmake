# The built-in drum kit. tools/drum-pack makes these files.

file(GLOB drum_sounds CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/drums/*.ogg")
juce_add_binary_data(quarvel_drums HEADER_NAME DrumData.h NAMESPACE DrumData SOURCES ${drum_sounds})

# One unit compiles far sooner than one for each sound.
set_target_properties(quarvel_drums PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)

set_property(SOURCE src/assets/DrumSounds.cpp APPEND PROPERTY
    INCLUDE_DIRECTORIES "$<TARGET_PROPERTY:quarvel_drums,INTERFACE_INCLUDE_DIRECTORIES>")
target_link_libraries(quarvel INTERFACE $<LINK_ONLY:quarvel_drums>)
add_dependencies(quarvel quarvel_drums)
