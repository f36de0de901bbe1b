/*
 * Smooths level readings into a peak and draws it as lit rows below a clip light, repainting when
 * the row count or the light changes.
 */
#include "editor/header/PeakMeter.h"

#include "themes/ThemeRegistry.h"

namespace quarvel
{
namespace
{
constexpr float rise = 0.8f;
constexpr float fall = 0.92f;
// The cap keeps a very loud reading from holding the bar full for long: from 1.5, five falls of
// 0.92 bring the peak to 0.99.
constexpr float maxPeak = 1.5f;
constexpr int clipLightHeight = 3;

juce::Colour colourAtHeight (float proportion)
{
    return juce::Colour (proportion < 0.6f ? 0xFF00CC44 : proportion < 0.85f ? 0xFFCCCC00 : 0xFFFF3333);
}
} // namespace

void PeakMeter::addReading (float level)
{
    const auto before = std::pair (getLitRows(), clipped);

    clipped = clipped || level >= 1.0f;
    peak = std::min (maxPeak, level > peak ? std::lerp (peak, level, rise) : peak * fall);

    if (before != std::pair (getLitRows(), clipped))
        repaint();
}

void PeakMeter::clearClipLight()
{
    clipped = false;
    repaint();
}

int PeakMeter::getLitRows() const
{
    // Rounds down, so a peak of 0.5 over 25 pixels lights 12 rows.
    return static_cast<int> (std::min (peak, 1.0f) * static_cast<float> (getBarArea().getHeight()));
}

void PeakMeter::paint (juce::Graphics& g)
{
    const auto track = kx::themeColour (kx::ColourRole::meterTrack);
    auto bar = getBarArea();
    const auto numRows = static_cast<float> (bar.getHeight());

    g.setColour (clipped ? juce::Colours::red : track);
    g.fillRect (getLocalBounds().withHeight (clipLightHeight));

    g.setColour (track);
    g.fillRect (bar);

    // removeFromBottom shortens bar with each row, so the whole track has to be filled before this
    // loop.
    for (int row = 1; row <= getLitRows(); ++row)
    {
        g.setColour (colourAtHeight (static_cast<float> (row) / numRows));
        g.fillRect (bar.removeFromBottom (1));
    }
}

juce::Rectangle<int> PeakMeter::getBarArea() const
{
    return getLocalBounds().withTrimmedTop (clipLightHeight + 1);
}

} // namespace quarvel
