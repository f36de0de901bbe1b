/*
 * Draws a pictogram as a one-character string in the icon font, so the enum's code point picks the
 * shape and the font height its size.
 */
#include "widgets/my/Glyphs.h"

#include "assets/Fonts.h"

namespace quarvel
{
void drawGlyph (juce::Graphics& g, Glyph glyph, float size, juce::Rectangle<int> box, juce::Justification justification)
{
    const juce::Graphics::ScopedSaveState restoreFont (g);
    g.setFont (getFont (Face::materialIcons, size));
    g.drawText (juce::String::charToString ((juce::juce_wchar) glyph), box, justification, false);
}
} // namespace quarvel
