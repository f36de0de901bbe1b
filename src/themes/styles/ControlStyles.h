#pragma once

#include "assets/Fonts.h"

#include <juce_graphics/juce_graphics.h>

// The records of text fields, knobs and scroll bars. The defaults are the light look in the normal state.
namespace quarvel::kx
{
struct TextFieldStyle
{
    juce::Font font = getFont (Face::robotoMono);
    float fontSize = 15.3f;
    float horizontalScale = 0.85f;
    float kerning = 0.0f;
    juce::Justification justification = juce::Justification::left;

    float height = 21.25f; ///< What owners give the field.
    float editorInsetX = 0.85f;
    float editorOffsetY = -3.4f; ///< The editor's top, relative to the frame's.
    float editorBottomOffset = 0.0f;

    bool drawFrame = true;
    float borderWidth = 0.42f;
    float cornerRadius = 5.1f;

    juce::Colour textColour { 0xFF494848 };
    juce::Colour backgroundColour { 0xFFFFFFFF };
    juce::Colour highlightedTextColour { 0xFF000000 };
    juce::Colour highlightColour { 0xFF8DC2DB };
    juce::Colour borderColour { 0xFF888888 };
    juce::Colour caretColour { 0xFF2289BA };
    juce::Colour placeholderColour { 0xFF999999 };
};

/** Every size but the diameter is relative to it, so one number scales the whole knob. */
struct KnobStyle
{
    juce::String pointerShape = "RoundedDash";
    bool hasShadow = true;
    bool showText = true; ///< Value and label.
    bool showArc = true;  ///< Track and value arcs.
    bool showTicks = true;
    bool bodyGradient = true;
    bool ringGradient = true;

    float diameter = 25.5f;

    // In hundredths of the diameter.
    float bodyMarginPercent = 68.0f;
    float bodyTopExtraPercent = 10.2f;
    float valueGapPercent = 8.5f;
    float indicatorSizePercent = 8.5f;

    // In hundredths of the radius.
    float ringWidthPercent = 4.25f;
    float pointerOffsetPercent = 51.0f;
    float pointerWidthPercent = 8.5f;
    float pointerLengthPercent = 29.75f;

    // In thirty-seconds of the diameter.
    float valueFontPercent = 10.2f;
    float labelFontPercent = 11.9f;

    juce::Colour bodyColour { 0xFFFFFFFF };
    juce::Colour bodyTopColour { 0xFFFFFFFF };
    juce::Colour bodyBottomColour { 0xFFF2F2F2 };
    juce::Colour ringColour { 0xFF888888 };
    juce::Colour ringTopColour { 0xFFDDDDDD };
    juce::Colour ringBottomColour { 0xFF666666 };
    juce::Colour pointerColour { 0xFF2289BA };
    juce::Colour trackArcColour { 0xFFBBBBBB };
    juce::Colour valueArcColour { 0xFF2289BA };
    juce::Colour tickColour { 0xFF999999 };
    juce::Colour textColour { 0xFF777777 };
    juce::Colour indicatorColour { 0xFF2289BA }; ///< The on/off dot beside the label.
};

struct ScrollbarStyle
{
    float width = 7.65f; ///< Owners reserve it beside their content.

    bool drawTrack = true;
    float trackBorderWidth = 0.0f;
    float trackCornerRadius = 4.25f;
    juce::Colour trackColour { 0xFFFFFFFF };
    juce::Colour trackBorderColour { 0xFFBDBDBD };

    float thumbInset = 0.0f; ///< From the bar's sides and ends.
    float thumbBorderWidth = 0.0f;
    float thumbCornerRadius = 4.25f;
    juce::Colour thumbColour { 0xFFCCCCCC };
    juce::Colour thumbBorderColour { 0xFFAAAAAA };
};
} // namespace quarvel::kx
