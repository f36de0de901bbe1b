# The JSON defaults that QUARVEL embeds.

file(GLOB json_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/json/*.json")
juce_add_binary_data(quarvel_json HEADER_NAME JsonData.h NAMESPACE JsonData SOURCES ${json_files})

set_property(SOURCE src/assets/EmbeddedJson.cpp APPEND PROPERTY
    INCLUDE_DIRECTORIES "$<TARGET_PROPERTY:quarvel_json,INTERFACE_INCLUDE_DIRECTORIES>")
target_link_libraries(quarvel INTERFACE $<LINK_ONLY:quarvel_json>)
add_dependencies(quarvel quarvel_json)
