/*
 * Decodes each catalogue drawing into a path once, in catalogue order, so an icon's index is also
 * its place in the vector.
 */
#include "assets/IconSet.h"

#include "assets/IconCatalogue.h"

namespace quarvel
{
kx::Icons::Icons()
{
    for (const auto& record : getIconCatalogue())
        icons.emplace_back().loadPathFromData (record.pathData, record.pathDataSize);
}

juce::Path kx::Icons::getIcon (int index) const
{
    return juce::isPositiveAndBelow (index, icons.size()) ? icons[(size_t) index] : juce::Path();
}

juce::Path kx::Icons::getIcon (int index, juce::Rectangle<float> box) const
{
    // A copy, so scaling it to the box leaves the shared path as it was.
    auto path = getIcon (index);
    path.applyTransform (path.getTransformToScaleToFit (box, true));
    return path;
}

const kx::Icons& IconSet::getInstance()
{
    static const kx::Icons instance;
    return instance;
}

void IconSet::drawIcon (juce::Graphics& g, int index, juce::Rectangle<float> box)
{
    g.fillPath (getIcon (index, box));
}
} // namespace quarvel
