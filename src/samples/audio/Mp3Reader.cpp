#include "samples/audio/Mp3Reader.h"

#include "samples/audio/MpegFrames.h"

#include <cerrno>
#include <cstdio>
#include <mpg123.h>
#include <span>

namespace quarvel
{
namespace
{
using juce::int64;

constexpr int decodeBlockFrames = 4096;
constexpr int maxMpegChannels = 2;

/** The delay of layer III's synthesis, which a LAME frame leaves out of the encoder's delay that it states. */
constexpr int decoderDelay = 529;

struct HandleDeleter
{
    void operator() (mpg123_handle* handle) const { mpg123_delete (handle); }
};

using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

/** What one decoder is shown of the file: one run of trusted frames, and nothing of the tags and junk around it. */
struct Segment
{
    juce::InputStream* stream;
    juce::Range<int64> bytes;
    int64 position = 0; ///< from the start of `bytes`
};

/** A read that the stream refuses gives the decoder an error, never the end of the file, so that it gives up rather
    than searching on. */
ssize_t readBytes (void* handle, void* destination, size_t count)
{
    auto& segment = *static_cast<Segment*> (handle);
    const auto start = segment.bytes.getStart() + segment.position;
    const auto wanted =
        (int) std::min<int64> ((int64) std::min<size_t> (count, 1 << 20), segment.bytes.getEnd() - start);

    if (wanted <= 0)
        return 0;

    const auto numRead = segment.stream->setPosition (start) ? segment.stream->read (destination, wanted) : 0;

    if (numRead <= 0)
    {
        errno = errno != 0 ? errno : EIO;
        return -1;
    }

    segment.position += numRead;
    return numRead;
}

off_t seekBytes (void* handle, off_t offset, int whence)
{
    auto& segment = *static_cast<Segment*> (handle);
    const auto length = segment.bytes.getLength();
    const auto target = (whence == SEEK_CUR ? segment.position : whence == SEEK_END ? length : 0) + (int64) offset;

    if (target < 0 || target > length)
    {
        errno = EINVAL;
        return -1;
    }

    segment.position = target;
    return static_cast<off_t> (target);
}

struct Format
{
    long rate = 0;
    int channels = 0;
};

/** A decoder of one segment that gives 32-bit floats, in the given format or, without one, any. */
struct Decoder
{
    Decoder (const Segment& shown, std::optional<Format> format) : segment (std::make_unique<Segment> (shown))
    {
        int error = MPG123_OK;
        handle.reset (mpg123_new (nullptr, &error));

        if (handle == nullptr)
            return;

        // The encoder's delay and padding are left out where the runs of a damaged file are put together.
        mpg123_param (handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
        mpg123_param (handle.get(), MPG123_REMOVE_FLAGS, MPG123_GAPLESS, 0.0);
        mpg123_format_none (handle.get());

        if (format)
        {
            mpg123_format (handle.get(), format->rate, format->channels, MPG123_ENC_FLOAT_32);
        }
        else
        {
            const long* rates = nullptr;
            size_t numRates = 0;
            mpg123_rates (&rates, &numRates);

            for (const auto rate : std::span (rates, numRates))
                mpg123_format (handle.get(), rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
        }

        if (mpg123_replace_reader_handle (handle.get(), readBytes, seekBytes, nullptr) != MPG123_OK
            || mpg123_open_handle (handle.get(), segment.get()) != MPG123_OK)
            handle.reset();
    }

    std::optional<Format> format() const
    {
        Format format;
        int encoding = 0;

        if (handle == nullptr || mpg123_getformat (handle.get(), &format.rate, &format.channels, &encoding) != MPG123_OK
            || encoding != MPG123_ENC_FLOAT_32 || format.channels < 1 || format.channels > maxMpegChannels)
            return std::nullopt;

        return format;
    }

    /** What a LAME frame states of the encoder's delay and padding and of the length. */
    struct Trim
    {
        int64 leading; ///< what the decoder gives ahead of the encoder's first sample
        int64 audio;   ///< how much of the encoder's input follows
        int64 decoded; ///< all that the frames that it counts give
    };

    /** Asked before the scan, while the length is the one that the LAME frame states. */
    std::optional<Trim> statedTrim() const
    {
        long delay = -1, padding = -1;
        mpg123_getstate (handle.get(), MPG123_ENC_DELAY, &delay, nullptr);
        mpg123_getstate (handle.get(), MPG123_ENC_PADDING, &padding, nullptr);
        const auto decoded = (int64) mpg123_length (handle.get());

        if (delay < 0 || padding < 0 || decoded <= delay + padding)
            return std::nullopt;

        return Trim { .leading = delay + decoderDelay, .audio = decoded - delay - padding, .decoded = decoded };
    }

    /** How many samples the decoder gives before the first that is not silent, from the start; nothing when none of
        the first few frames sounds. */
    std::optional<int64> findSound (int channels)
    {
        constexpr int framesSearched = 16, blockFrames = 576;
        std::vector<float> block ((size_t) (blockFrames * channels));
        int64 position = 0;

        for (int i = 0; i < framesSearched * 2; ++i)
        {
            size_t done = 0;
            const auto result = mpg123_read (handle.get(), block.data(), block.size() * sizeof (float), &done);
            const auto count = (int64) (done / sizeof (float));

            for (int64 j = 0; j < count; ++j)
                if (block[(size_t) j] != 0.0f)
                    return position + j / channels;

            position += count / channels;

            if (result != MPG123_OK && result != MPG123_NEW_FORMAT)
                break;
        }

        return std::nullopt;
    }

    /** The exact length, from every frame's header. */
    std::optional<int64> scannedLength() const
    {
        const auto length =
            handle != nullptr && mpg123_scan (handle.get()) == MPG123_OK ? (int64) mpg123_length (handle.get()) : -1;
        return length >= 0 ? std::optional (length) : std::nullopt;
    }

    const std::unique_ptr<Segment> segment; ///< where the callbacks find it, so it never moves
    Handle handle;
};

/** How long the first sound of a run that follows lost frames fades in. A decoder that starts afresh lacks the half
    of the first block that cancels its aliasing, which would sound up to 3 dB louder than the file; the fade covers the
    block and the synthesis filter that spreads it. */
constexpr int fadeInSamples = 1152;

/** A run of frames, and where its first sample lies in the file's audio. */
struct Part
{
    Segment segment;
    int64 start, length;
    std::optional<int64> fadeFrom; ///< where the sound begins, in a run after lost frames
};

class Mp3Reader : public juce::AudioFormatReader
{
public:
    Mp3Reader (juce::InputStream* stream, std::vector<Part> allParts, Format format, int64 length)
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

        const auto frameBytes = sizeof (float) * (size_t) outputFormat.channels;
        block.resize ((size_t) wanted * (size_t) outputFormat.channels);

        for (;;)
        {
            size_t done = 0;
            const auto result = mpg123_read (decoder->handle.get(), block.data(), (size_t) wanted * frameBytes, &done);
            const auto frames = (int) (done / frameBytes);
            failed = failed || (result != MPG123_OK && result != MPG123_NEW_FORMAT && result != MPG123_DONE);

            // A change of format says so once without giving audio; the format was fixed when the decoder was made.
            if (frames > 0 || result != MPG123_NEW_FORMAT)
            {
                decoderPosition = frames > 0 ? position + frames : -1;
                return frames;
            }
        }
    }

    bool open (int index)
    {
        if (index == decoderIndex && decoder != nullptr)
            return true;

        decoder.reset();
        decoderIndex = index;
        decoderPosition = 0;
        auto opened = std::make_unique<Decoder> (parts[(size_t) index].segment, outputFormat);

        if (opened->handle == nullptr || ! opened->format())
            return false;

        decoder = std::move (opened);
        return true;
    }

    bool seek (int64 position)
    {
        const auto reached = mpg123_seek (decoder->handle.get(), static_cast<off_t> (position), SEEK_SET);
        decoderPosition = reached == position ? position : -1;
        return reached == position;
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
    const Format outputFormat;
    std::unique_ptr<Decoder> decoder;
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
    std::optional<Format> format;
    std::optional<Decoder::Trim> trim;
    int samplesPerFrame = 0;

    for (const auto& run : found->runs)
    {
        const auto isFirst = parts.empty();
        const Segment segment { .stream = stream.get(), .bytes = run.bytes };
        Decoder decoder (segment, format);

        if (isFirst && decoder.handle != nullptr)
        {
            format = decoder.format();
            trim = decoder.statedTrim();
            samplesPerFrame = mpg123_spf (decoder.handle.get());
        }

        const auto length = decoder.format() ? decoder.scannedLength() : std::nullopt;
        const auto sound = length && ! isFirst ? decoder.findSound (format->channels) : std::nullopt;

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
