#pragma once

#include <juce_core/juce_core.h>

namespace quarvel
{
/** One 128th of a file's overview: its loudness and its strongest frequency band, each 0 to 15, packed in a byte. */
struct OverviewSegment
{
    static constexpr int maxLevel = 15;
    static constexpr int numBands = 16;

    static OverviewSegment of (int level, int band) { return { (juce::uint8) (level * numBands + band) }; }

    int level() const { return byte / numBands; }
    int band() const { return byte % numBands; }

    bool operator== (const OverviewSegment&) const = default;

    juce::uint8 byte = 0;
};

using AudioOverview = std::array<OverviewSegment, 128>;

/** What the media explorer knows about one audio file. The defaults describe a file that has not been parsed. */
struct MediaExplorerFileData
{
    static constexpr int defaultIcon = 17;
    static constexpr int defaultColor = 17;
    static constexpr int maxBpm = 999;

    bool parsed = false; ///< Also true when the file turned out to be unusable.
    int icon = defaultIcon;
    int color = defaultColor; ///< An index into the controller palette.
    int bpm = 0;
    juce::String key;
    int group = 1;
    bool loop = true;
    double duration = 0.0; ///< In seconds.
    juce::String name;
    int instrumentType = 0;
    bool hasError = false;
    juce::String errorMessage;
    AudioOverview overview {};

    bool isParsedLoop() const { return parsed && loop; }
    bool isParsedOneShot() const { return parsed && ! loop; }

    bool operator== (const MediaExplorerFileData&) const = default;
};

/** A record, and the modification time (ms since 1970) that its file had when it was parsed. */
struct MediaInfo
{
    MediaExplorerFileData data;
    juce::int64 modificationTime = 0;
};
} // namespace quarvel
