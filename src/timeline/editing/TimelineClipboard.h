#pragma once

#include "timeline/editing/ClipSelection.h"

// Clips on the arranger's clipboard.
namespace quarvel
{
/** One record for each clip, placed relative to the first. */
std::vector<juce::var> toClipboardRecords (const ClipList& clips);

/** The clips that pasting at the focused cell would add, or nothing when they do not all fit there.
    Records of anything but a loop or a sample are left out. */
std::optional<ClipList> planPaste (const std::vector<juce::var>& records, const ClipSelection& selection,
                                   const ResolvedTimeline& timeline, bool strictMode);
} // namespace quarvel
