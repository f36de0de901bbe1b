# The fonts and icons that QUARVEL embeds. They come from the packages pinned in resources/package.json.

find_program(NODE NAMES node nodejs REQUIRED)

set(resources "${PROJECT_SOURCE_DIR}/resources")
set(package_lock "${resources}/package-lock.json")
set(packages "${resources}/node_modules")

# A fresh checkout, or a changed pin, installs the packages before anything reads them.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${package_lock}")
execute_process(COMMAND "${NODE}" "${PROJECT_SOURCE_DIR}/tools/assets/install-packages.mjs" COMMAND_ERROR_IS_FATAL ANY)

set(fonts
    @expo-google-fonts/roboto/Roboto_300Light.ttf
    @expo-google-fonts/roboto/Roboto_300Light_Italic.ttf
    @expo-google-fonts/roboto/Roboto_400Regular.ttf
    @expo-google-fonts/roboto/Roboto_400Regular_Italic.ttf
    @expo-google-fonts/roboto/Roboto_500Medium.ttf
    @expo-google-fonts/roboto/Roboto_500Medium_Italic.ttf
    @expo-google-fonts/roboto/Roboto_700Bold.ttf
    @expo-google-fonts/roboto/Roboto_700Bold_Italic.ttf
    @expo-google-fonts/roboto-mono/RobotoMono_300Light.ttf
    @expo-google-fonts/roboto-mono/RobotoMono_400Regular.ttf
    @expo-google-fonts/roboto-mono/RobotoMono_600SemiBold.ttf
    @expo-google-fonts/roboto-mono/RobotoMono_700Bold.ttf
    @expo-google-fonts/lato/Lato_400Regular.ttf
    @expo-google-fonts/lato/Lato_700Bold.ttf
    @expo-google-fonts/lato/Lato_900Black.ttf
    material-design-icons-iconfont/dist/fonts/MaterialIcons-Regular.ttf
    dseg/fonts/DSEG7-Classic/DSEG7Classic-BoldItalic.ttf)
list(TRANSFORM fonts PREPEND "${packages}/")

juce_add_binary_data(quarvel_fonts HEADER_NAME FontData.h NAMESPACE FontData SOURCES ${fonts})

file(GLOB icon_tools CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tools/assets/*.mjs")
file(GLOB_RECURSE drawings CONFIGURE_DEPENDS "${resources}/icons/*.svg")
set(icon_data "${PROJECT_BINARY_DIR}/generated/IconData.cpp")
file(MAKE_DIRECTORY "${PROJECT_BINARY_DIR}/generated")

add_custom_command(OUTPUT "${icon_data}"
    COMMAND "${NODE}" "${PROJECT_SOURCE_DIR}/tools/assets/build-icons.mjs" "${icon_data}"
    DEPENDS "${resources}/icons/catalogue.tsv" "${package_lock}" ${drawings} ${icon_tools}
    COMMENT "Converting the icon catalogue"
    VERBATIM)

add_library(quarvel_icons STATIC "${icon_data}")
target_include_directories(quarvel_icons PRIVATE "${PROJECT_SOURCE_DIR}/src")

# Only this file sees the generated header, so the compiler flags of all others stay as they are.
set_property(SOURCE src/assets/Fonts.cpp APPEND PROPERTY
    INCLUDE_DIRECTORIES "$<TARGET_PROPERTY:quarvel_fonts,INTERFACE_INCLUDE_DIRECTORIES>")
target_link_libraries(quarvel INTERFACE $<LINK_ONLY:quarvel_fonts> $<LINK_ONLY:quarvel_icons>)
add_dependencies(quarvel quarvel_fonts)
