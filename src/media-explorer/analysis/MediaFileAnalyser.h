#pragma once

#include "media-explorer/analysis/OverviewAnalyser.h"

namespace quarvel
{
/** Makes the record of an audio file from its name, its metadata and its audio. It belongs to one thread. */
class MediaFileAnalyser
{
public:
    /** Files without a tempo of their own are given the default. */
    explicit MediaFileAnalyser (int defaultBpm);

    /** The envelope of a longer file is not measured, as reading it through would hold up the files after it; its
        loop or one-shot is then decided by its name, length and tempo alone. Three minutes hold 64 bars at 86 BPM. */
    static constexpr double maxMeasuredSeconds = 180.0;

    /** An unusable file gets a record with an error. Nothing when stopped, since half a record would be kept for good.
     */
    std::optional<MediaExplorerFileData> analyse (const juce::File&, const StopCheck& = neverStop);

private:
    const int defaultBpm;
    OverviewAnalyser overviewAnalyser;
};
} // namespace quarvel
