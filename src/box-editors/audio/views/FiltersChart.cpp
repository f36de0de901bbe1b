/*
 * Draws the areas of two filters and a spectrum on a logarithmic frequency axis three decades
 * wide. xOf() maps frequency to pixels for the grid, the filter areas and the spectrum line alike,
 * which keeps them aligned. The spectrum is measured once in computeSpectrum() and kept, so
 * painting only turns it into a path.
 */
#include "box-editors/audio/views/FiltersChart.h"

#include "themes/ThemeRegistry.h"

#include <juce_dsp/juce_dsp.h>

namespace quarvel
{
namespace
{
constexpr float lowestFrequency = 20.0f;
constexpr int numDecades = 3, gridStepsPerDecade = 10;
constexpr float cornerSize = 8.0f;

constexpr size_t numBins = 512;
constexpr float topFrequency = 22050.0f; // The chart is too small for the actual sample rate to show.
constexpr int minSamples = 1024;

/** Transforms the first samples under a Hann window as long as the whole audio. */
std::vector<float> measureSpectrum (const juce::AudioBuffer<float>& audio)
{
    const auto length = audio.getNumSamples();

    if (length < minSamples)
        return {};

    // Keeps the transform within the audio: 1500 samples get a size of 512, and 2048 or more get
    // 1024.
    const juce::dsp::FFT fft (length < 2 * minSamples ? 9 : 10);
    const auto fftSize = static_cast<size_t> (fft.getSize());
    std::vector<float> magnitudes (numBins);

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
    {
        const auto* samples = audio.getReadPointer (channel);
        // The transform works in place and needs room for twice its size.
        std::vector<float> work (2 * fftSize);

        for (size_t i = 0; i < fftSize; ++i)
        {
            const auto sine = std::sin (juce::MathConstants<double>::pi * static_cast<double> (i) / (length - 1));
            // A single NaN or infinity would spread through the bins, so it counts as silence.
            work[i] = std::isfinite (samples[i]) ? samples[i] * static_cast<float> (sine * sine) : 0.0f;
        }

        fft.performFrequencyOnlyForwardTransform (work.data());
        juce::FloatVectorOperations::add (magnitudes.data(), work.data(), numBins);
    }

    // Scales the strongest bin to 1, whatever the level and the number of channels. Silence has a
    // peak of 0 and is left alone, which avoids dividing by it.
    if (const auto peak = std::ranges::max (magnitudes); peak > 0.0f)
        for (auto& magnitude : magnitudes)
            magnitude = std::isfinite (magnitude) ? magnitude / peak : 0.0f;

    return magnitudes;
}

/** A stretch of the chart's full height, whose top corners are rounded by so much. */
void addArea (juce::Path& path, juce::Range<float> span, float height, float leftCorner, float rightCorner)
{
    const auto left = span.getStart(), right = span.getEnd();

    // Each curve has the square corner as its control point, so a corner size of 0 gives a right
    // angle.
    path.startNewSubPath (left + leftCorner, 0.0f);
    path.lineTo (right - rightCorner, 0.0f);
    path.quadraticTo (right, 0.0f, right, rightCorner);
    path.lineTo (right, height);
    path.lineTo (left, height);
    path.lineTo (left, leftCorner);
    path.quadraticTo (left, 0.0f, left + leftCorner, 0.0f);
    path.closeSubPath();
}
} // namespace

void FiltersChart::setCutoffs (std::optional<int> newLowPass, std::optional<int> newHighPass)
{
    lowPass = newLowPass;
    highPass = newHighPass;
    repaint();
}

void FiltersChart::computeSpectrum (const juce::AudioBuffer<float>& audio)
{
    spectrum = measureSpectrum (audio);
    repaint();
}

void FiltersChart::clearSpectrum()
{
    if (! std::exchange (spectrum, {}).empty())
        repaint();
}

float FiltersChart::xOf (float frequency) const
{
    // Anything under 20 Hz goes to the left edge, which also keeps 0 out of the logarithm. At a
    // width of 150, 200 Hz lies at 50 and 20 kHz at 150; higher frequencies fall beyond the width.
    const auto decades = std::log10 (std::max (frequency, lowestFrequency) / lowestFrequency);
    return static_cast<float> (getWidth()) * decades / numDecades;
}

juce::Path FiltersChart::getFilterArea() const
{
    const auto width = static_cast<float> (getWidth()), height = static_cast<float> (getHeight());
    const auto edgeOf = [&] (int cutoff) { return std::min (xOf (static_cast<float> (cutoff)), width); };
    juce::Path area;

    // This holds when both filters are off as well as for equal cutoffs.
    if (lowPass == highPass)
        return area;

    // A low pass above the high pass gives the one band between them. Otherwise each filter that
    // is on adds its own area, from its cutoff to an edge of the chart.
    if (lowPass && highPass && *lowPass > *highPass)
    {
        const juce::Range band (edgeOf (*highPass), edgeOf (*lowPass));
        const auto corner = std::min (cornerSize, band.getLength());
        addArea (area, band, height, corner, corner);
        return area;
    }

    if (lowPass)
        addArea (area, { 0.0f, edgeOf (*lowPass) }, height, 0.0f, cornerSize);

    if (highPass)
        addArea (area, { edgeOf (*highPass), width }, height, cornerSize, 0.0f);

    return area;
}

juce::Path FiltersChart::getSpectrumLine() const
{
    const auto height = static_cast<float> (getHeight());
    juce::Path line;
    // Reads the first bin, so the caller has to check that there is a spectrum.
    line.startNewSubPath (0.0f, height - height * spectrum.front());

    for (size_t bin = 1; bin < numBins; ++bin)
        line.lineTo (xOf (static_cast<float> (bin) * topFrequency / numBins), height - height * spectrum[bin]);

    line.lineTo (static_cast<float> (getWidth()), height);
    return line;
}

void FiltersChart::paint (juce::Graphics& g)
{
    g.fillAll (kx::themeColour (kx::ColourRole::chartBackground));
    paintGrid (g);

    g.setColour (kx::themeColour (kx::ColourRole::chartArea));
    g.fillPath (getFilterArea());

    if (! spectrum.empty())
    {
        g.setColour (kx::themeColour (kx::ColourRole::chartLine).withAlpha (0.5f));
        g.strokePath (getSpectrumLine(), juce::PathStrokeType (1.5f));
    }
}

void FiltersChart::paintGrid (juce::Graphics& g) const
{
    g.setColour (kx::themeColour (kx::ColourRole::chartGrid));
    g.drawRect (getLocalBounds());

    for (int decade = 0; decade < numDecades; ++decade)
    {
        const auto start = lowestFrequency * std::pow (10.0f, static_cast<float> (decade));

        // The steps are even in frequency, 20, 38, 56 Hz and so on, so the lines crowd together
        // towards the end of each decade.
        for (int step = 0; step < gridStepsPerDecade; ++step)
        {
            const auto x = xOf (juce::jmap (static_cast<float> (step) / gridStepsPerDecade, start, 10.0f * start));
            g.drawLine (x, 1.0f, x, static_cast<float> (getHeight() - 1));
        }
    }
}

} // namespace quarvel
