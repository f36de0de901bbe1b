/*
 * Sets the defaults in which panels, buttons and pickers depart from the structs they derive from.
 */
#include "themes/styles/BoxStyles.h"

namespace quarvel::kx
{
namespace
{
constexpr float pickerPaddingLeft = 6.8f;
}

// Members left out of the braces, such as cornerRadius, keep their BoxStyle defaults.
PanelStyle::PanelStyle()
    : BoxStyle { .fillGradient = false,
                 .borderGradient = false,
                 .borderWidth = 0.85f,
                 .fillTopColour = juce::Colour (0xFFF3F2F1),
                 .fillBottomColour = juce::Colour (0xFFE5E4E3),
                 .borderColour = juce::Colour (0xFFBBBBBB),
                 .borderTopColour = juce::Colour (0xFFFFFFFF),
                 .borderBottomColour = juce::Colour (0x22000000) }
{
}

ButtonStyle::ButtonStyle()
    : BoxStyle { .fillBottomColour = juce::Colour (0xFFF2F2F2),
                 .borderTopColour = juce::Colour (0xFFC3C3C3),
                 .borderBottomColour = juce::Colour (0xFF444444) }
{
}

ColorPickerStyle::ColorPickerStyle()
{
    // Assigned in the body, replacing the 10.2 of DropDownStyle, since a constructor's initialiser
    // list cannot name an inherited member.
    paddingLeft = pickerPaddingLeft;
}

IconPickerStyle::IconPickerStyle()
{
    paddingLeft = pickerPaddingLeft;
}
} // namespace quarvel::kx
