#pragma once

#include "assets/IconIndex.h"

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace quarvel
{
namespace kx
{
/** The paths of the icon catalogue. Immutable, so any thread may read them; `IconSet` holds the shared copy. */
class Icons
{
public:
    Icons();

    /** The icon in the coordinates of its drawing; empty for an index outside the catalogue. */
    juce::Path getIcon (int index) const;

    /** The icon centred in the box, as large as its proportions allow. */
    juce::Path getIcon (int index, juce::Rectangle<float> box) const;

private:
    std::vector<juce::Path> icons;
};
} // namespace kx

/** The icons that the whole process shares, built on first use from any thread. */
struct IconSet
{
    static const kx::Icons& getInstance();

    static juce::Path getIcon (int index) { return getInstance().getIcon (index); }
    static juce::Path getIcon (int index, juce::Rectangle<float> box) { return getInstance().getIcon (index, box); }

    static juce::Path getIcon (int index, float x, float y, float w, float h)
    {
        return getIcon (index, { x, y, w, h });
    }

    /** Fills the fitted icon with the current colour or gradient. */
    static void drawIcon (juce::Graphics& g, int index, juce::Rectangle<float> box);

    static void drawIcon (juce::Graphics& g, int index, float x, float y, float w, float h)
    {
        drawIcon (g, index, { x, y, w, h });
    }
};
} // namespace quarvel
