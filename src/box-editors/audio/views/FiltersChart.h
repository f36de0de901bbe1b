#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace quarvel
{

/** Shows what a box's filters let through, from 20 Hz to 20 kHz, under the spectrum of its audio. Message thread. */
class FiltersChart final : public juce::Component
{
public:
    /** In Hz; empty for a filter that is off. */
    void setCutoffs (std::optional<int> newLowPass, std::optional<int> newHighPass);

    /** Shows the spectrum of the audio's beginning, or none if there is too little of it. */
    void computeSpectrum (const juce::AudioBuffer<float>&);
    void clearSpectrum();

    /** Magnitudes from 0 to 1 at even steps of frequency; empty while none is shown. */
    const std::vector<float>& getSpectrum() const { return spectrum; }

    /** The frequencies that pass. */
    juce::Path getFilterArea() const;
    float xOf (float frequency) const;

    void paint (juce::Graphics&) override;

private:
    void paintGrid (juce::Graphics&) const;
    juce::Path getSpectrumLine() const;

    std::optional<int> lowPass, highPass;
    std::vector<float> spectrum;
};

} // namespace quarvel
