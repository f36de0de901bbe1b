#pragma once

#include <juce_core/juce_core.h>

#include <mpg123.h>
#include <optional>

namespace quarvel
{
/** What one decoder is shown of a file: one run of trusted frames, and nothing of the tags and junk around it. */
struct Mp3Segment
{
    juce::InputStream* stream;
    juce::Range<juce::int64> bytes;
    juce::int64 position = 0; ///< from the start of `bytes`
};

struct Mp3Format
{
    long rate = 0;
    int channels = 0;
};

/** libmpg123 over one segment, giving interleaved 32-bit floats. It reads only through the segment's stream: a read
    that the stream refuses is an error to it, never the end of the file, so that it gives up rather than searching
    on. The encoder's delay and padding are left in, for the reader to leave out where it puts the runs together.
    One thread at a time, but the audio thread. */
class Mp3Decoder
{
public:
    /** What a LAME frame states of the encoder's delay and padding and of the length. */
    struct Trim
    {
        juce::int64 leading; ///< what the decoder gives ahead of the encoder's first sample
        juce::int64 audio;   ///< how much of the encoder's input follows
        juce::int64 decoded; ///< all that the frames that it counts give
    };

    /** In the given format or, without one, in any. */
    Mp3Decoder (const Mp3Segment&, std::optional<Mp3Format>);

    /** Nothing when the first frame cannot be decoded. */
    std::optional<Mp3Format> format() const;

    int samplesPerFrame() const;

    /** Asked before the scan, while the length is the one that the LAME frame states. */
    std::optional<Trim> statedTrim() const;

    /** The exact length, from every frame's header; then from the start again. */
    std::optional<juce::int64> scannedLength();

    /** Up to `frames` frames of the format; none at the end or on an error, which `failed` then tells. */
    int read (float* interleaved, int frames);

    bool seek (juce::int64 position);

    /** How many samples it gives before the first that is not silent; nothing when none of the first few frames
        sounds. Reads from where it is. */
    std::optional<juce::int64> findSound();

    bool failed = false;

private:
    int channels() const;

    struct HandleDeleter
    {
        void operator() (mpg123_handle* handle) const { mpg123_delete (handle); }
    };

    const std::unique_ptr<Mp3Segment> segment; ///< where the callbacks find it, so it never moves
    std::unique_ptr<mpg123_handle, HandleDeleter> handle;
    std::optional<Mp3Format> fixedFormat;
};
} // namespace quarvel
