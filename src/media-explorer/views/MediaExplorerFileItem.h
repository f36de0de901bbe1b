#pragma once

#include "media-explorer/MediaFile.h"

#include <juce_graphics/juce_graphics.h>

namespace quarvel
{
/** One row of the file list as it looks at this moment. The list makes one for each row that it paints. */
struct MediaExplorerFileItem
{
    static constexpr int height = 30;

    // Where a press plays, and where hovering does.
    static constexpr juce::Range<int> playZone { 6, 26 };
    static constexpr juce::Range<int> hoverPreviewZone { 6, 131 };
    static juce::Range<int> infoZone (int rowWidth) { return { rowWidth - 24, rowWidth - 4 }; }

    /** Paints with the row's corner at the origin. */
    void paint (juce::Graphics&, int width) const;

    const MediaFile& media;
    bool isSelected = false;
    bool isHovered = false;
    bool isPlaying = false;
    std::optional<float> blinkAlpha; ///< Set while the row's preview is about to start.
};

/** A length that fits a narrow column: "3.5", "12s", "1m", or "-" when it is unknown. */
juce::String shortDurationText (double seconds);

/** The text of the "File Info" alert. */
juce::String fileInfoText (const MediaFile&);
} // namespace quarvel
