#include "samples/audio/Mp3Reader.h"

#include "samples/audio/Mp3Decoder.h"
#include "samples/audio/MpegFrames.h"

namespace quarvel
{
namespace
{
using juce::int64;

constexpr int decodeBlockFrames = 4096;

/** How long the first sound of a run that follows lost frames fades in. A decoder that starts afresh lacks the half
    of the first block that cancels its aliasing, which would sound up to 3 dB louder than the file; the fade covers the
    block and the synthesis filter that spreads it. */
constexpr int fadeInSamples = 1152;

/** A run of frames, and where its first sample lies in the file's audio. */
struct Part
{
    Mp3Segment segment;
    int64 start, length;
    std::optional<int64> fadeFrom; ///< where the sound begins, in a run after lost frames
};

/** Plays the parts one after another, each from a decoder made when it is reached, with silence between them. */
class Mp3Reader : public juce::AudioFormatReader
{
public:
    Mp3Reader (juce::InputStream* stream, std::vector<Part> allParts, Mp3Format format, int64 length)
        : AudioFormatReader (stream, "MP3 file"), parts (std::move (allParts)), outputFormat (format)
    {
        sampleRate = (double) format.rate;
        numChannels = static_cast<unsigned int> (format.channels);
        lengthInSamples = length;
        bitsPerSample = 32;
        usesFloatingPointData = true;
    }

    bool readSamples (int* const* channels, int numChannelsWanted, int offset, int64 start, int count) override
    {
        clearSamplesBeyondAvailableLength (channels, numChannelsWanted, offset, start, count, lengthInSamples);

        while (count > 0)
        {
            const auto frames = readPart (channels, numChannelsWanted, offset, start, count);
            offset += frames;
            start += frames;
            count -= frames;
        }

        return ! failed;
    }

private:
    /** Reads from the part that holds `start`, or silence up to the next part where none does; at least a sample. */
    int readPart (int* const* channels, int numChannelsWanted, int offset, int64 start, int count)
    {
        const auto next = std::ranges::upper_bound (parts, start, {}, &Part::start);
        const auto index = (int) std::distance (parts.begin(), next) - 1;
        const auto* part = index >= 0 ? &parts[(size_t) index] : nullptr;

        if (part == nullptr || start >= part->start + part->length)
        {
            const auto silent = next != parts.end() ? std::min<int64> (count, next->start - start) : count;
            return clear (channels, numChannelsWanted, offset, (int) silent);
        }

        const auto wanted = (int) std::min<int64> ({ count, part->start + part->length - start, decodeBlockFrames });
        const auto frames = decode (index, start - part->start, wanted);

        for (int channel = 0; channel < numChannelsWanted; ++channel)
            if (auto* destination = channels[channel])
                copyChannel (reinterpret_cast<float*> (destination) + offset,
                             std::min (channel, outputFormat.channels - 1), frames);

        if (part->fadeFrom)
            fadeIn (channels, numChannelsWanted, offset, start, frames, *part->fadeFrom);

        // What the decoder cannot give of its part is silence.
        return frames > 0 ? frames : clear (channels, numChannelsWanted, offset, wanted);
    }

    /** Up to `wanted` frames of a part into the block, from `position` within it. */
    int decode (int index, int64 position, int wanted)
    {
        if (index != decoderIndex || position != decoderPosition)
            if (! open (index) || (position != decoderPosition && ! seek (position)))
                return 0;

        block.resize ((size_t) wanted * (size_t) outputFormat.channels);
        const auto frames = decoder->read (block.data(), wanted);
        failed = failed || decoder->failed;
        decoderPosition = frames > 0 ? position + frames : -1;
        return frames;
    }

    bool open (int index)
    {
        if (index == decoderIndex && decoder != nullptr)
            return true;

        decoder.reset();
        decoderIndex = index;
        decoderPosition = 0;
        auto opened = std::make_unique<Mp3Decoder> (parts[(size_t) index].segment, outputFormat);

        if (! opened->format())
            return false;

        decoder = std::move (opened);
        return true;
    }

    bool seek (int64 position)
    {
        const auto reached = decoder->seek (position);
        decoderPosition = reached ? position : -1;
        return reached;
    }

    void copyChannel (float* destination, int channel, int frames) const
    {
        for (int i = 0; i < frames; ++i)
            destination[i] = block[(size_t) (i * outputFormat.channels + channel)];
    }

    static void fadeIn (int* const* channels, int numChannelsWanted, int offset, int64 start, int frames, int64 from)
    {
        const auto fading =
            juce::Range<int64> (from, from + fadeInSamples).getIntersectionWith ({ start, start + frames });

        for (int channel = 0; channel < numChannelsWanted; ++channel)
            if (auto* samples = reinterpret_cast<float*> (channels[channel]))
                for (auto i = fading.getStart(); i < fading.getEnd(); ++i)
                {
                    const auto gain =
                        std::sin (juce::MathConstants<double>::halfPi * (double) (i - from) / fadeInSamples);
                    samples[offset + (i - start)] *= (float) (gain * gain);
                }
    }

    static int clear (int* const* channels, int numChannelsWanted, int offset, int count)
    {
        for (int channel = 0; channel < numChannelsWanted; ++channel)
            if (channels[channel] != nullptr)
                juce::FloatVectorOperations::clear (reinterpret_cast<float*> (channels[channel]) + offset, count);

        return count;
    }

    const std::vector<Part> parts;
    const Mp3Format outputFormat;
    std::unique_ptr<Mp3Decoder> decoder;
    int decoderIndex = -1;
    int64 decoderPosition = -1;
    std::vector<float> block;
    bool failed = false;
};
} // namespace

std::unique_ptr<juce::AudioFormatReader> makeMp3Reader (std::unique_ptr<juce::InputStream> stream)
{
    const auto found = stream != nullptr ? findMpegRuns (*stream) : std::nullopt;

    if (! found || found->runs.empty())
        return nullptr;

    // Each run has a decoder of its own, which begins it afresh: frames that were never neighbours are not joined,
    // and what a run's first frame keeps in frames that were lost is not taken from others. The frames lost between two
    // runs keep their time as silence, at the runs' mean size.
    int64 runBytes = 0, runFrames = 0;

    for (const auto& run : found->runs)
    {
        runBytes += run.bytes.getLength();
        runFrames += run.frames;
    }

    std::vector<Part> parts;
    std::optional<Mp3Format> format;
    std::optional<Mp3Decoder::Trim> trim;
    int samplesPerFrame = 0;

    for (const auto& run : found->runs)
    {
        const auto isFirst = parts.empty();
        const Mp3Segment segment { .stream = stream.get(), .bytes = run.bytes };
        Mp3Decoder decoder (segment, format);

        if (isFirst)
        {
            format = decoder.format();
            trim = decoder.statedTrim();
            samplesPerFrame = decoder.samplesPerFrame();
        }

        const auto length = decoder.format() ? decoder.scannedLength() : std::nullopt;
        const auto sound = length && ! isFirst ? decoder.findSound() : std::nullopt;

        if (isFirst && (! format || ! length || samplesPerFrame <= 0))
            return nullptr;

        const auto* previous = isFirst ? nullptr : &found->runs[parts.size() - 1];
        const auto lostFrames = previous != nullptr
                                    ? juce::roundToInt ((double) (run.bytes.getStart() - previous->bytes.getEnd())
                                                        * (double) runFrames / (double) runBytes)
                                    : 0;
        const auto start = isFirst ? -(trim ? trim->leading : 0)
                                   : parts.back().start + parts.back().length + (int64) lostFrames * samplesPerFrame;
        parts.push_back ({ .segment = segment,
                           .start = start,
                           .length = length.value_or ((int64) run.frames * samplesPerFrame),
                           .fadeFrom = sound ? std::optional (start + *sound) : std::nullopt });
    }

    // The padding is left out only where the frames are those that the LAME frame counts: files joined one after
    // another hold more, and one that was cut short has lost its padding.
    const auto end = parts.back().start + parts.back().length;
    const auto isCounted = trim && std::abs (end + trim->leading - trim->decoded) <= samplesPerFrame;
    const auto length = std::clamp<int64> (end, 0, isCounted ? trim->audio : end);
    return std::make_unique<Mp3Reader> (stream.release(), std::move (parts), *format, length);
}
} // namespace quarvel
