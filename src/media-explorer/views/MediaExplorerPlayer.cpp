/*
 * Draws the previewed file's overview, playhead and name, and passes button clicks, volume changes
 * and clicks on the overview to preview. In the other direction, previewChanged takes over a new
 * file or play state, and playheadMoved repaints just the part that moves. The bars are kept in
 * waveformImage, which is rendered again once it is dropped, its pixel size differs or the theme
 * changes. Painting and seeking share getOverviewArea, which relies on resized having placed the
 * button and the knob.
 */
#include "media-explorer/views/MediaExplorerPlayer.h"

#include "media-explorer/preview/MediaPreview.h"
#include "media-explorer/views/ExplorerLayout.h"
#include "media-explorer/views/MediaPainting.h"
#include "widgets/Strip.h"

namespace quarvel
{
namespace
{
using namespace mediaPainting;

constexpr int buttonX = 12, knobInset = 6;
constexpr int overviewY = 3, overviewHeight = 22, maxOverviewWidth = 204;
constexpr float playheadFoot = 3.0f; // Half the width of the triangle under the playhead.

juce::Image renderOverview (const MediaExplorerFileData& data, juce::Rectangle<int> pixels)
{
    juce::Image image (juce::Image::ARGB, pixels.getWidth(), pixels.getHeight(), true);
    juce::Graphics g (image);
    const auto area = image.getBounds().toFloat();

    g.fillAll (kx::themeColour (kx::ColourRole::playerWaveform));

    if (! data.parsed)
    {
        g.setColour (textColour (0.15f));
        // A file that isn't parsed gets a plain band over the middle third of the height.
        g.fillRect (area.reduced (0.0f, area.getHeight() / 3.0f));
        return image;
    }

    // With 60 segments on 204 pixels the step is 3.4, so bars are 3 wide and leave a thin gap.
    // Below a step of 1 they stay 1 wide and overlap.
    const float step = area.getWidth() / (float) data.overview.size();

    for (size_t i = 0; i < data.overview.size(); ++i)
    {
        const float height = area.getHeight() * (float) data.overview[i].level() / OverviewSegment::maxLevel;
        g.setColour (overviewColour (data.overview[i]));
        g.fillRect ((float) i * step, area.getCentreY() - height / 2.0f, std::max (std::floor (step), 1.0f), height);
    }

    return image;
}
} // namespace

MediaExplorerPlayer::MediaExplorerPlayer (MediaPreview& mediaPreview) : preview (mediaPreview)
{
    setOpaque (true);

    playButton.setTooltip ("Play preview");
    stopButton.setTooltip ("Stop preview");

    for (auto* button : { &playButton, &stopButton })
    {
        button->onClick = [this] { preview.toggleCurrent(); };
        addChildComponent (button);
    }

    // Set before its callback is attached, so this value doesn't reach the preview.
    volumeKnob.setValue (volumeKnob.getOptions().defaultValue);
    volumeKnob.onValueChange = [this] (int percent) { preview.setVolume (percent); };
    addAndMakeVisible (volumeKnob);
}

void MediaExplorerPlayer::previewChanged()
{
    setVisible (preview.getCurrent().has_value());
    playButton.setVisible (! preview.isPlaying());
    playButton.setAlpha (preview.getBlinkAlpha().value_or (1.0f));
    stopButton.setVisible (preview.isPlaying());
    // paintOverview compares only size and theme, so without this it would go on showing the
    // former file's bars.
    waveformImage = {};
    repaint();
}

void MediaExplorerPlayer::playheadMoved()
{
    repaint (getOverviewArea().expanded ((int) playheadFoot + 1));
}

juce::Rectangle<int> MediaExplorerPlayer::getOverviewArea() const
{
    constexpr int gap = 10;
    const int x = playButton.getRight() + gap;
    // With the button's right edge at 32 and the knob at 200, the overview starts at 42 and is 148
    // wide; a knob at 300 would allow 248, cut to 204. The lower limit of 1 keeps mouseDown from
    // dividing by zero.
    return { x, overviewY, juce::jlimit (1, maxOverviewWidth, volumeKnob.getX() - gap - x), overviewHeight };
}

void MediaExplorerPlayer::paint (juce::Graphics& g)
{
    paintStrip (g, getLocalBounds());

    if (const auto& media = preview.getCurrent())
    {
        paintOverview (g, media->data);
        paintPlayhead (g);

        const auto nameArea =
            getLocalBounds().withLeft (getOverviewArea().getRight() + 6).withRight (volumeKnob.getX() - 4);
        drawFileName (g, media->file, nameArea, textColour (0.8f));
    }
}

void MediaExplorerPlayer::paintOverview (juce::Graphics& g, const MediaExplorerFileData& data)
{
    const auto area = getOverviewArea().toFloat();
    // Counted in physical pixels to keep the bars sharp: an area of 204 by 22 at a scale of 2
    // gives 408 by 44.
    const auto pixels =
        (area.withZeroOrigin() * std::max (g.getInternalContext().getPhysicalPixelScaleFactor(), 1.0f)).toNearestInt();

    if (waveformImage.getBounds() != pixels || waveformThemeId != kx::activeTheme().id)
    {
        waveformImage = renderOverview (data, pixels);
        waveformThemeId = kx::activeTheme().id;
    }

    // drawImage takes on the opacity in force, which an earlier colour may have lowered.
    g.setOpacity (1.0f);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (waveformImage, area);
    g.setColour (textColour (separatorAlpha));
    g.drawRect (area, 0.5f);
}

void MediaExplorerPlayer::paintPlayhead (juce::Graphics& g) const
{
    const float progress = preview.getProgress();

    if (progress <= 0.0f)
        return;

    const auto area = getOverviewArea().toFloat();
    const float x = area.getX() + progress * area.getWidth();
    const auto bottom = (float) getHeight();

    juce::Path foot;
    foot.addTriangle (x, area.getBottom() - 1.0f, x + playheadFoot, bottom, x - playheadFoot, bottom);

    g.setColour (kx::themeColour (kx::ColourRole::playerPlayhead));
    g.drawLine (x, area.getY(), x, area.getBottom(), 1.5f);
    g.fillPath (foot);
}

void MediaExplorerPlayer::resized()
{
    // Both take the same place, as only one of them shows at a time.
    for (auto* button : { &playButton, &stopButton })
        placeInRow (*button, buttonX, juce::roundToInt (button->getContentWidth()), getLocalBounds());

    const int size = volumeKnob.getPreferredSize();
    volumeKnob.setBounds (getWidth() - size - knobInset, (getHeight() - size) / 2, size, size);
}

void MediaExplorerPlayer::mouseDown (const juce::MouseEvent& event)
{
    // A click 51 pixels into an overview of 204 seeks to 0.25. The right edge isn't part of the
    // area, so the fraction stays below 1.
    if (const auto area = getOverviewArea(); area.contains (event.getPosition()))
        preview.seek ((float) (event.x - area.getX()) / (float) area.getWidth());
}
} // namespace quarvel
