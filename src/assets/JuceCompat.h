#pragma once

#include <juce_graphics/juce_graphics.h>

// Everything that JUCE 7 and JUCE 8 spell differently.
namespace quarvel
{

/** A font of an embedded typeface. */
inline juce::Font makeFont (const juce::Typeface::Ptr& typeface, float height)
{
#if JUCE_MAJOR_VERSION >= 8
    return juce::Font (juce::FontOptions (typeface).withHeight (height));
#else
    return juce::Font (typeface).withHeight (height);
#endif
}

/** The width of one line of text, in pixels. */
inline float textWidth (const juce::Font& font, const juce::String& text)
{
#if JUCE_MAJOR_VERSION >= 8
    return juce::GlyphArrangement::getStringWidth (font, text);
#else
    return font.getStringWidthFloat (text);
#endif
}

/** Whether the VST3 wrapper hands the host each SysEx message without its F0 and F7, as it did before JUCE 7.0.10. */
inline constexpr bool vst3WrapperDropsSysExFraming = JUCE_VERSION < 0x07000a;

} // namespace quarvel
