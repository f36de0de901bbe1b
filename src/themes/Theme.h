#pragma once

#include "themes/Palette.h"
#include "themes/styles/BoxStyles.h"
#include "themes/styles/ContainerStyles.h"
#include "themes/styles/ControlStyles.h"
#include "themes/styles/StyleMap.h"

namespace quarvel::kx
{
/** The backgrounds a widget can fill its bounds with before it draws. */
enum class Background
{
    panel = 0,
    surface = 1,
    surfaceLight = 2,
    surfaceDark = 3,
    dialog = 4,
    debug1 = 5,
    debug2 = 6,
    debug3 = 7,
};

/** One complete look of the interface: sizes, fonts, colours and a style record for every widget kind, variant and
    state. The ThemeRegistry builds each theme once and hands it out as const, so any thread may read it. */
class Theme
{
public:
    /** The base theme, which has the light look but no name. */
    Theme();

    static Theme makeDark();
    static Theme makeLight();

    Theme (Theme&&) = default;

    /** An entry of backgroundColours; the first one when there is no such entry. */
    juce::Colour backgroundColour (Background background) const;

    /** The colour that a box's colour index stands for; that of an uncoloured box when there is no such entry. */
    juce::Colour boxColour (int colourIndex) const;

    juce::String name;
    int id = 0; ///< Differs between themes: whatever caches styles or pictures compares it.

    float textSize = 12.75f;
    float titleSize = 22.1f;
    float headingSize = 18.7f;
    float subheadingSize = 15.3f;
    float largeTextSize = 13.6f;
    float smallTextSize = 11.9f;
    float tinyTextSize = 11.05f;
    float cornerRadius = 5.1f;
    float borderWidth = 0.85f;
    float lineWidth = 0.85f;

    juce::Font regularFont = getFont (Face::roboto);
    juce::Font lightFont = getFont (Face::robotoLight);
    juce::Font lightItalicFont = getFont (Face::robotoLightItalic);
    juce::Font boldFont = getFont (Face::robotoBold);
    juce::Font italicFont = getFont (Face::robotoItalic);
    juce::Font boldItalicFont = getFont (Face::robotoBoldItalic);
    juce::Font monoFont = getFont (Face::robotoMono);
    juce::Font monoBoldFont = getFont (Face::robotoMonoBold);
    juce::Font monoLightFont = getFont (Face::robotoMonoLight);

    Palette palette;
    juce::Array<juce::Colour> colourList;        ///< By a box's colour index.
    juce::Array<juce::Colour> backgroundColours; ///< By Background.

    StyleMap<PanelVariant, PanelStyle> panelStyles;
    StyleMap<SpinnerVariant, SpinnerStyle> spinnerStyles;
    StateStyleMap<ButtonVariant, ButtonState, ButtonStyle> buttonStyles;
    StateStyleMap<ScrollbarVariant, ScrollbarState, ScrollbarStyle> scrollbarStyles;
    StateStyleMap<SelectVariant, DropDownState, SelectStyle> selectStyles;
    StateStyleMap<TextFieldVariant, TextFieldState, TextFieldStyle> textFieldStyles;
    StyleMap<ColorGridVariant, ColorGridStyle> colorGridStyles;
    StateStyleMap<ColorPickerVariant, DropDownState, ColorPickerStyle> colorPickerStyles;
    StyleMap<IconGridVariant, IconGridStyle> iconGridStyles;
    StyleMap<IconGridFilterVariant, IconGridFilterStyle> iconGridFilterStyles;
    StateStyleMap<IconPickerVariant, DropDownState, IconPickerStyle> iconPickerStyles;
    StateStyleMap<KnobVariant, KnobState, KnobStyle> knobStyles;
    StyleMap<DialogVariant, DialogStyle> dialogStyles;
    TooltipStyle tooltipStyle;
    StyleMap<ListVariant, ListStyle> listStyles;
    StyleMap<ListScrollableVariant, ListScrollableStyle> listScrollableStyles;
    StyleMap<ListFilterVariant, ListFilterStyle> listFilterStyles;
    StateStyleMap<SearchableSelectVariant, DropDownState, SearchableSelectStyle> searchableSelectStyles;
};
} // namespace quarvel::kx
