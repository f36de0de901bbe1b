#pragma once

#include <juce_audio_utils/juce_audio_utils.h>

#include <optional>

namespace quarvel
{

/** Minutes and seconds to a hundredth, as in "01:15.50". */
juce::String formatTime (double seconds);

/** The waveform of a box's file, with a playhead. The file is read in the background, and its picture is kept, so a
    moving playhead costs little. Message thread. */
class WaveformView final : public juce::Component, private juce::ChangeListener
{
public:
    /** The stretch of the file that a loop plays. */
    struct Bars
    {
        int count, beatsPerBar;
        double recordedBpm;

        bool operator== (const Bars&) const = default;
    };

    /** Gets the place that was clicked, from 0 to 1. */
    std::function<void (double fraction)> onClick;

    WaveformView();
    ~WaveformView() override;

    /** Takes a little more room than that, for the playhead's foot. */
    void setWaveformBounds (juce::Rectangle<int>);

    /** Reads the file anew, even if it is the one shown. */
    void showFile (const juce::File&);

    /** Shows these bars under a beat grid, in place of the whole file. */
    void showBars (Bars);

    /** In seconds of the converted audio; the length is that of what is shown. */
    void showPlayback (double newPosition, double newLength);

    /** True once all of a file is shown. */
    bool isComplete() const { return hasAudio() && thumbnail.isFullyLoaded(); }

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    bool hasAudio() const { return thumbnail.getNumChannels() > 0; }
    juce::Rectangle<int> getArea() const;

    void changeListenerCallback (juce::ChangeBroadcaster*) override { redraw(); }
    void redraw();
    const juce::Image& getPicture (float scale);

    void paintWaveform (juce::Graphics&, juce::Rectangle<int> area);
    void paintBeatGrid (juce::Graphics&, juce::Rectangle<float> area) const;
    void paintPlayhead (juce::Graphics&) const;
    void paintTimes (juce::Graphics&) const;

    juce::AudioFormatManager formats;
    juce::AudioThumbnailCache thumbnailCache { 1 };
    juce::AudioThumbnail thumbnail;

    std::optional<Bars> bars;
    double position = 0.0, length = 0.0;

    juce::Image picture;
    int pictureThemeId = 0;
};

} // namespace quarvel
