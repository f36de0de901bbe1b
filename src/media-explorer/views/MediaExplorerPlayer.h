#pragma once

#include "core/media/MediaExplorerFileData.h"
#include "widgets/kx/buttons/Button.h"
#include "widgets/kx/inputs/Knob.h"

namespace quarvel
{
class MediaPreview;

/** The strip under the file list: shows the previewed file, and plays, stops and seeks it. Message thread. */
class MediaExplorerPlayer : public juce::Component
{
public:
    explicit MediaExplorerPlayer (MediaPreview&);

    /** Follows the preview's file and state. The strip is hidden while there is no file. */
    void previewChanged();
    void playheadMoved();

    juce::Rectangle<int> getOverviewArea() const;

    void paint (juce::Graphics&) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    void paintOverview (juce::Graphics&, const MediaExplorerFileData&);
    void paintPlayhead (juce::Graphics&) const;

    MediaPreview& preview;
    kx::Button playButton { kx::ButtonVariant::TransportIcon, {}, icon::play };
    kx::Button stopButton { kx::ButtonVariant::TransportIcon, {}, icon::stop };
    kx::Knob volumeKnob {
        { .tooltip = "Preview Volume", .range = { 0, 200 }, .defaultValue = 100, .format = { .suffix = "%" } },
        kx::KnobVariant::Bare
    };

    // The playhead moves on every tick, and the bars under it never do.
    juce::Image waveformImage;
    int waveformThemeId = 0;
};
} // namespace quarvel
