/*
 * Draws a file's waveform once into an image and lays the moving parts over it. The thumbnail
 * reports its loading through the change listener, which drops the image so that the next paint()
 * makes a new one. New bars, another theme or another pixel size also lead to a new image, whereas
 * showPlayback() only repaints. The waveform's area is smaller than the component by a margin that
 * holds the playhead's foot.
 */
#include "box-editors/audio/views/WaveformView.h"

#include "assets/Fonts.h"
#include "box-editors/EditorLook.h"
#include "samples/SampleTools.h"
#include "samples/audio/AudioFiles.h"
#include "widgets/kx/Widget.h"

namespace quarvel
{
namespace
{
constexpr int samplesPerPeak = 32;
constexpr int footReach = 3, footHeight = 6;
constexpr int numLevelSteps = 8;
constexpr int noticeWidth = 100;
constexpr int gridLinesPerBeat = 2, minGridSpacing = 3;

const juce::BorderSize<int> margin { 0, footReach, footHeight, footReach };

void paintLevelLines (juce::Graphics& g, juce::Rectangle<float> area)
{
    for (int step = 0; step <= numLevelSteps; ++step)
    {
        const auto y = area.getY() + 0.5f + area.getHeight() * static_cast<float> (step) / numLevelSteps;
        g.setColour (kx::themeColour (kx::ColourRole::waveformGrid).withAlpha (step % 2 == 0 ? 1.0f : 0.5f));
        g.drawLine (area.getX(), y, area.getRight(), y, 0.25f);
    }
}
} // namespace

juce::String formatTime (double seconds)
{
    // Rounding comes before the split, so that 59.999 gives 01:00.00 and not 00:60.00. For 75.5
    // the number is 7550, which splits into 1 minute, 15 seconds and 50 hundredths.
    const auto hundredths = std::llround (std::max (seconds, 0.0) * 100.0);
    const auto twoDigits = [] (juce::int64 number) { return juce::String (number).paddedLeft ('0', 2); };
    return twoDigits (hundredths / 6000) + ":" + twoDigits (hundredths / 100 % 60) + "." + twoDigits (hundredths % 100);
}

// The thumbnail keeps references to the formats and the cache, so these must stay declared before
// it.
WaveformView::WaveformView() : thumbnail (samplesPerPeak, formats, thumbnailCache)
{
    formats.registerBasicFormats();
    thumbnail.addChangeListener (this);
}

WaveformView::~WaveformView()
{
    thumbnail.removeChangeListener (this);
}

void WaveformView::setWaveformBounds (juce::Rectangle<int> area)
{
    setBounds (margin.addedTo (area));
}

juce::Rectangle<int> WaveformView::getArea() const
{
    return margin.subtractedFrom (getLocalBounds());
}

// Bars from an earlier showBars() stay in force for the new file.
void WaveformView::showFile (const juce::File& file)
{
    thumbnail.clear();
    thumbnailCache.clear(); // It knows files by their paths alone.

    setThumbnailSource (thumbnail, file);

    redraw();
}

void WaveformView::showBars (Bars newBars)
{
    if (std::exchange (bars, newBars) != newBars)
        redraw();
}

void WaveformView::showPlayback (double newPosition, double newLength)
{
    if (newPosition == position && newLength == length)
        return;

    position = newPosition;
    length = newLength;
    repaint();
}

void WaveformView::mouseDown (const juce::MouseEvent& event)
{
    // Clicks on the margin are ignored, which also rules out dividing by a width of zero.
    if (const auto area = getArea(); area.contains (event.getPosition()))
        kx::notify (onClick, (event.x - area.getX()) / static_cast<double> (area.getWidth()));
}

void WaveformView::redraw()
{
    // An empty image cannot match the size that getPicture() wants, so it paints a new one.
    picture = {};
    repaint();
}

const juce::Image& WaveformView::getPicture (float scale)
{
    const auto area = getArea().withZeroOrigin();
    const auto pixels = (area.toFloat() * scale).getSmallestIntegerContainer();

    // The image is in physical pixels: an area of 400 by 100 at a scale of 1.5 gets 600 by 150. A
    // move to a display with another scale changes that size and so renews the image.
    if (picture.getBounds() != pixels || pictureThemeId != kx::activeTheme().id)
    {
        picture = juce::Image (juce::Image::ARGB, pixels.getWidth(), pixels.getHeight(), true);
        pictureThemeId = kx::activeTheme().id;

        juce::Graphics g (picture);
        g.addTransform (juce::AffineTransform::scale (scale));
        paintWaveform (g, area);
    }

    return picture;
}

void WaveformView::paint (juce::Graphics& g)
{
    if (getArea().isEmpty())
        return;

    g.drawImage (getPicture (g.getInternalContext().getPhysicalPixelScaleFactor()), getArea().toFloat());

    // paintPlayhead() divides by the length, so it must not run while that is 0.
    if (hasAudio() && length > 0.0)
        paintPlayhead (g);

    paintTimes (g);
}

void WaveformView::paintWaveform (juce::Graphics& g, juce::Rectangle<int> area)
{
    g.fillAll (kx::themeColour (kx::ColourRole::waveformBackground));

    if (hasAudio())
    {
        // With bars, the width stands for their duration and not for that of the file: 4 bars of 4
        // beats recorded at 120 last 16 * 60 / 120 = 8 seconds.
        const auto seconds =
            bars ? bars->count * bars->beatsPerBar * 60.0 / bars->recordedBpm : thumbnail.getTotalLength();
        g.setColour (kx::themeColour (kx::ColourRole::waveform));
        thumbnail.drawChannels (g, area, 0.0, seconds, 1.0f);

        if (bars)
            paintBeatGrid (g, area.toFloat());
    }
    else
    {
        setEditorText (g, kx::activeTheme().textSize);
        g.drawText ("No File Loaded", area, juce::Justification::centred);
        g.excludeClipRegion (area.withSizeKeepingCentre (noticeWidth, 10)); // or the middle line would strike it out
    }

    paintLevelLines (g, area.toFloat());
}

void WaveformView::paintBeatGrid (juce::Graphics& g, juce::Rectangle<float> area) const
{
    const auto linesPerBar = bars->beatsPerBar * gridLinesPerBeat;
    const auto numLines = bars->count * linesPerBar;

    // Lines that are too close would only hide the waveform, so a long loop gets bar lines, or just some of those.
    const auto maxLines = std::max (static_cast<int> (area.getWidth()) / minGridSpacing, 1);
    // A width of 400 allows 133 lines. 32 bars of 4 beats would take 256, so the stride becomes 8,
    // one line per bar; 200 bars get a stride of 16, every second bar. The stride has to be a
    // multiple of linesPerBar to keep the lines at the starts of bars.
    const auto stride = numLines <= maxLines ? 1 : linesPerBar * (1 + bars->count / maxLines);

    for (int line = 0; line <= numLines; line += stride)
    {
        const auto weight = line % linesPerBar == 0 ? 1.0f : 0.5f;
        const auto x = std::round (area.getRelativePoint (line / static_cast<double> (numLines), 0.0).x) + 0.5f;
        g.setColour (kx::themeColour (kx::ColourRole::waveformGrid).withAlpha (weight));
        g.drawLine (x, area.getY(), x, area.getBottom(), weight);
    }
}

void WaveformView::paintPlayhead (juce::Graphics& g) const
{
    const auto area = getArea().toFloat();
    // A position past the end keeps the playhead at the right edge.
    const auto x = area.getRelativePoint (std::min (position / length, 1.0), 0.0).x;
    const auto tip = area.getBottom() - 1.0f;

    juce::Path foot;
    // The foot ends 5 pixels below the area, inside the margin of footHeight.
    foot.addTriangle (x, tip, x + footReach, tip + footHeight, x - footReach, tip + footHeight);

    // The playhead is too close to the waveform's colour to show on it without a gap around it.
    g.setColour (kx::themeColour (kx::ColourRole::waveformBackground).withMultipliedAlpha (0.7f));
    g.drawLine (x, tip, x, area.getY(), 3.0f);

    g.setColour (kx::themeColour (kx::ColourRole::waveformPlayhead));
    g.fillPath (foot);
    g.drawLine (x, tip + 2.5f, x, area.getY());
}

void WaveformView::paintTimes (juce::Graphics& g) const
{
    const auto line = getArea().reduced (4, 0).removeFromBottom (20).translated (0, 3);

    // Figures, read as on a device's display.
    setEditorText (g, getFont (Face::segmentDisplay, 10.0f), 0.6f);
    g.drawText (formatTime (position), line, juce::Justification::centredLeft);
    g.drawText (formatTime (length), line, juce::Justification::centredRight);
}

} // namespace quarvel
