#pragma once

#include <juce_graphics/juce_graphics.h>

namespace quarvel
{
/** The pictograms of the Material Icons font, by code point. */
enum class Glyph : juce::juce_wchar
{
    play = 0xE037,
    stop = 0xE047,
    volumeUp = 0xE050,
    importExport = 0xE0C3,
    add = 0xE145,
    clear = 0xE14C,
    save = 0xE161,
    folderOpen = 0xE2C8,
    arrowDropDown = 0xE5C5,
    check = 0xE5CA,
    chevronLeft = 0xE5CB,
    chevronRight = 0xE5CC,
    expandLess = 0xE5CE,
    expandMore = 0xE5CF,
    checkBox = 0xE834,
    checkBoxBlank = 0xE835,
    loop = 0xE86A,
    trash = 0xE872,
    search = 0xE8B6,
    flatArrow = 0xE8E4
};

/** Draws in the current colour, and leaves the current font as it is. */
void drawGlyph (juce::Graphics&, Glyph, float size, juce::Rectangle<int> box, juce::Justification);
} // namespace quarvel
