#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <set>

namespace quarvel::test
{
/** The names of the typefaces in which a view's own painting writes, without its children's. */
inline std::set<juce::String> facesPaintedBy (juce::Component& view)
{
    // Every run of glyphs goes through the context's font, however the view asked for its text.
    struct Recorder final : juce::LowLevelGraphicsSoftwareRenderer
    {
        using LowLevelGraphicsSoftwareRenderer::LowLevelGraphicsSoftwareRenderer;

        void setFont (const juce::Font& font) override
        {
            faces.insert (font.getTypefaceName());
            LowLevelGraphicsSoftwareRenderer::setFont (font);
        }

        std::set<juce::String> faces;
    };

    const juce::Image image (juce::Image::ARGB, std::max (view.getWidth(), 1), std::max (view.getHeight(), 1), true);
    Recorder recorder (image);
    juce::Graphics g (recorder);
    view.paint (g);
    return recorder.faces;
}
} // namespace quarvel::test
