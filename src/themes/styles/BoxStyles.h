#pragma once

#include <juce_graphics/juce_graphics.h>

// The records of the widgets that draw themselves as a box. Sizes are pixels of the unscaled editor; the defaults
// are the light look in the normal state.
namespace quarvel::kx
{
/** A rounded box with a plain or vertically graded fill and border; KxGraphics::drawBox paints it. */
struct BoxStyle
{
    bool drawBackground = true; ///< Nothing of the box is drawn without it, not even the border.
    bool drawBorder = true;
    bool fillGradient = true;   ///< The top and bottom colours stand in for fillColour.
    bool borderGradient = true; ///< The top and bottom colours stand in for borderColour.
    float borderWidth = 0.42f;
    float cornerRadius = 5.1f;

    juce::Colour fillColour { 0xFFFFFFFF };
    juce::Colour fillTopColour { 0xFFFFFFFF };
    juce::Colour fillBottomColour { 0xFFFFFFFF };
    juce::Colour borderColour { 0xFF888888 };
    juce::Colour borderTopColour { 0xFF9B9B9B };
    juce::Colour borderBottomColour { 0xFF717171 };

    bool operator== (const BoxStyle&) const = default;
};

struct PanelStyle : BoxStyle
{
    PanelStyle();
};

struct ButtonStyle : BoxStyle
{
    ButtonStyle();

    /** The height an owner gives the button: the box and its margins. */
    int outerHeight() const { return juce::roundToInt (height + 2.0f * marginY); }

    bool bold = false;
    bool boldWhenSelected = false;
    bool underline = false;
    float fontSize = 13.6f;
    juce::Justification justification = juce::Justification::centred;
    juce::Colour textColour { 0xFF494848 }; ///< Caption and icon.
    float textOffsetY = -0.21f;

    float height = 21.25f; ///< Of the box.
    float paddingLeft = 10.2f;
    float paddingRight = 10.2f;
    float marginX = 0.85f; ///< Around the box, leaving room for the shadow.
    float marginY = 2.55f;

    float iconSize = 13.6f; ///< Unless the button sets its own.
    float iconGap = 6.8f;
    bool iconAbove = false;
    float stackOffsetY = 0.0f; ///< Shifts icon and caption down when the icon is above.

    bool hasShadow = true;
    juce::Colour shadowColour { 0x33000000 };
    float shadowRadius = 1.27f;
    float shadowOffsetX = 0.85f;
    float shadowOffsetY = 0.85f;

    bool operator== (const ButtonStyle&) const = default;
};

/** What the faces of the selects and pickers have in common. */
struct DropDownStyle : BoxStyle
{
    bool boldWhenSet = false; ///< Bold caption while something is chosen.
    bool underline = false;
    float fontSize = 13.17f;
    juce::Justification justification = juce::Justification::left;
    juce::Colour textColour { 0xFF494848 }; ///< Caption, indicator and chosen icon.

    float height = 21.25f; ///< The indicator is centred in it.
    float paddingLeft = 10.2f;
    float paddingRight = 3.4f;
    float indicatorGap = 6.8f;
    float indicatorSize = 13.6f;
};

using SelectStyle = DropDownStyle;
using SearchableSelectStyle = DropDownStyle;

struct ColorPickerStyle : DropDownStyle
{
    ColorPickerStyle();

    float swatchWidth = 25.5f;
    float swatchHeight = 13.6f;
    float swatchGap = 6.8f;
    float swatchCornerRadius = 2.55f;
    float swatchBorderWidth = 0.0f;
    juce::Colour swatchBorderColour { 0xFF888888 };
};

struct IconPickerStyle : DropDownStyle
{
    IconPickerStyle();

    float popupHeight = 187.0f;
    float iconBoxSize = 18.7f;
    float iconGap = 6.8f;
    float iconBoxCornerRadius = 2.55f;
    float iconBoxBorderWidth = 0.0f;
    juce::Colour iconBoxBorderColour { 0xFF000000 };
};
} // namespace quarvel::kx
