#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace quarvel
{
/** A note that a beat or a preview plays within a span of audio. */
struct BeatNote
{
    int offset = 0; ///< Samples from the start of the span.
    int length = 1; ///< Samples until its note-off.
    int group = 1;
    int note = 0;
    int velocity = 0;
    bool preview = false;
    bool goesOut = true; ///< As MIDI, besides sounding on the drum pack.
};

/** Notes in order of their offsets. It never allocates after construction: a note too many is dropped. */
class BeatNoteList
{
public:
    explicit BeatNoteList (size_t capacity) { notes.reserve (capacity); }

    void add (const BeatNote& note)
    {
        if (notes.size() < notes.capacity())
            notes.insert (std::ranges::upper_bound (notes, note.offset, {}, &BeatNote::offset), note);
    }

    void clear() { notes.clear(); }
    std::span<const BeatNote> inOrder() const { return notes; }

private:
    std::vector<BeatNote> notes;
};

/** The sample of a span that is nearest to a time. What is overdue plays on the first. */
inline int nearestOffset (double samplesFromStart, int numSamples)
{
    return static_cast<int> (std::clamp (std::round (samplesFromStart), 0.0, numSamples - 1.0));
}

inline int noteLengthInSamples (double samples)
{
    constexpr double longest = 1 << 24;
    return static_cast<int> (std::clamp (std::round (samples), 1.0, longest));
}
} // namespace quarvel
