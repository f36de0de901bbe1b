/*
 * Paints one row of the file list and writes the texts about a file. The record decides between
 * three looks: not parsed yet, failed, or parsed with instrument tile, waveform and loop icon. The
 * columns have fixed positions, so only the name gains or loses room with the row's width.
 */
#include "media-explorer/views/MediaExplorerFileItem.h"

#include "assets/IconIndex.h"
#include "media-explorer/views/MediaPainting.h"

namespace quarvel
{
namespace
{
using namespace mediaPainting;

constexpr int rowHeight = MediaExplorerFileItem::height;
constexpr int infoButtonWidth = 28;
constexpr auto noValue = "-";

Area squareAt (int x, int size)
{
    return juce::Rectangle (x, (rowHeight - size) / 2, size, size).toFloat();
}

void drawPlayButton (juce::Graphics& g, const MediaExplorerFileItem& item)
{
    // A blink value, when there is one, overrides both of the steady ones.
    const float alpha = item.blinkAlpha.value_or (item.isPlaying ? 0.75f : 0.5f);
    drawIcon (g, item.isPlaying ? icon::stop : icon::play, squareAt (9, 14), textColour (alpha));
}

void drawOverview (juce::Graphics& g, const AudioOverview& overview)
{
    const Area area (66.0f, 4.0f, 62.0f, rowHeight - 8.0f);
    // An overview of 31 segments puts the bars 2 apart, each 1 wide. With an empty overview the
    // step is never used, as the loop does not run.
    const float step = area.getWidth() / (float) overview.size();

    g.setColour (kx::themeColour (kx::ColourRole::rowWaveform));
    g.fillRect (area);

    for (size_t i = 0; i < overview.size(); ++i)
    {
        // Bars grow from the bottom: a segment at half of maxLevel fills half the height.
        const float barHeight = area.getHeight() * (float) overview[i].level() / OverviewSegment::maxLevel;
        g.setColour (overviewColour (overview[i]));
        g.fillRect (area.getX() + (float) i * step, area.getBottom() - barHeight, 1.0f, barHeight);
    }
}

void drawColumns (juce::Graphics& g, const MediaExplorerFileData& data)
{
    const auto column = [&] (const juce::String& text, int x, int width, float alpha)
    {
        drawText (g, text, { x, 0, width, rowHeight }, regularFont (10.0f), textColour (alpha),
                  juce::Justification::centred);
    };

    // A one-shot gets the faint dash even if its record has a tempo.
    const bool hasTempo = data.loop && data.bpm >= 1;
    column (hasTempo ? juce::String (data.bpm) : noValue, 158, 24, hasTempo ? 0.8f : 0.3f);
    column (data.key.isNotEmpty() ? data.key : noValue, 183, 24, 0.8f);
    column (shortDurationText (data.duration), 207, 28, hintAlpha);
}

void drawName (juce::Graphics& g, const juce::File& file, int x, int rowWidth)
{
    // Room for the info icon is kept even when it is hidden, so the name does not change under the
    // pointer. From 239 in a row 400 wide, the name gets 133.
    drawFileName (g, file, { x, 0, rowWidth - x - infoButtonWidth, rowHeight }, textColour());
}
} // namespace

void MediaExplorerFileItem::paint (juce::Graphics& g, int width) const
{
    const auto& data = media.data;
    // Both squares are centred on x = 44, so the plain icons sit where the middle of the
    // instrument tile would be.
    const auto tile = squareAt (31, 26), tileIcon = squareAt (37, 14);

    if (isSelected || isHovered)
    {
        // Selection wins over hover when a row has both.
        g.setColour (isSelected ? kx::themeColour (kx::ColourRole::listSelection) : textColour (0.1f));
        g.fillRect (0, 0, width, height);
    }

    g.setColour (textColour (0.08f));
    g.fillRect (0, height - 1, width, 1);

    if (! data.parsed)
    {
        drawPlayButton (g, *this);
        drawIcon (g, icon::sample, tileIcon, textColour (0.6f));
    }
    else if (data.hasError)
    {
        // There is no play button here, in keeping with MediaPreview::toggle(), which ignores
        // files with an error.
        drawIcon (g, icon::warning, tileIcon, juce::Colour (0xD9C8A028));
    }
    else
    {
        drawPlayButton (g, *this);
        drawInstrumentTile (g, data, tile);
        drawOverview (g, data.overview);
        drawIcon (g, data.loop ? icon::loop : icon::sample, squareAt (136, 16), textColour (0.5f));
    }

    // A failed file counts as parsed, so it has the columns too and its name starts at 239, not
    // 63.
    if (data.parsed)
        drawColumns (g, data);

    drawName (g, media.file, data.parsed ? 239 : 63, width);

    if (isHovered)
        drawIcon (g, icon::info, squareAt (width - 20, 12), textColour (0.4f));
}

juce::String shortDurationText (double seconds)
{
    if (seconds <= 0.0)
        return noValue;

    if (seconds < 10.0)
        return juce::String (seconds, 1);

    // From 10 seconds up, the value is rounded down to whole units: 59.9 counts as 59 seconds and
    // 75 as 1 minute.
    const bool inMinutes = seconds >= 60.0;
    return juce::String (std::floor (inMinutes ? seconds / 60.0 : seconds)) + (inMinutes ? "m" : "s");
}

juce::String fileInfoText (const MediaFile& media)
{
    const auto& data = media.data;
    juce::String text;
    // Whole kilobytes, rounded down: 1500 bytes count as 1 KB.
    text << "Path: " << media.file.getFullPathName() << "\nSize: " << media.file.getSize() / 1024 << " KB\n";

    // Each early return ends the text where the record has no more to tell: an unparsed file has
    // only path and size, and a failed one adds its message.
    if (! data.parsed)
        return text;

    if (data.hasError)
        return text << "\nWarning: " << data.errorMessage << "\n";

    text << "Type: " << (data.loop ? "Loop" : "One-shot") << "\n";

    if (data.loop && data.bpm >= 1)
        text << "BPM: " << data.bpm << "\n";

    if (data.key.isNotEmpty())
        text << "Key: " << data.key << "\n";

    // An unknown duration leaves the line out, whereas the column in the list shows a dash.
    if (data.duration > 0.0)
        text << "Duration: " << juce::String (data.duration, 2) << " s\n";

    return text;
}
} // namespace quarvel
