#include "samples/audio/Mp3Reader.h"

#include <cerrno>
#include <cstdio>
#include <mpg123.h>
#include <span>

namespace quarvel
{
namespace
{
constexpr int decodeBlockFrames = 4096;

struct HandleDeleter
{
    void operator() (mpg123_handle* handle) const { mpg123_delete (handle); }
};

using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

juce::InputStream& streamOf (void* handle)
{
    return *static_cast<juce::InputStream*> (handle);
}

/** A read that the stream refuses gives nothing before its end: the decoder hears of it as an error, never as the end
    of the file, and gives up rather than searching on. */
ssize_t readBytes (void* handle, void* destination, size_t count)
{
    auto& stream = streamOf (handle);
    const auto wanted = static_cast<int> (std::min<size_t> (count, 1 << 20));
    const auto numRead = stream.read (destination, wanted);

    if (numRead <= 0 && wanted > 0 && stream.getPosition() < stream.getTotalLength())
    {
        errno = errno != 0 ? errno : EIO;
        return -1;
    }

    return std::max (0, numRead);
}

off_t seekBytes (void* handle, off_t offset, int whence)
{
    auto& stream = streamOf (handle);
    const auto base = whence == SEEK_CUR ? stream.getPosition() : whence == SEEK_END ? stream.getTotalLength() : 0;
    const auto target = base + static_cast<juce::int64> (offset);

    if (target < 0 || target > stream.getTotalLength() || ! stream.setPosition (target))
    {
        errno = errno != 0 ? errno : EINVAL;
        return -1;
    }

    return static_cast<off_t> (target);
}

/** A decoder that gives 32-bit floats at any rate, and reads through the stream. */
Handle makeHandle (juce::InputStream& stream)
{
    [[maybe_unused]] static const auto initialised = mpg123_init();
    int error = MPG123_OK;
    Handle handle (mpg123_new (nullptr, &error));

    if (handle == nullptr)
        return nullptr;

    // A damaged stretch, or junk before the first frame, is searched through to its end: the stream bounds the search.
    constexpr long unlimited = -1;
    mpg123_param (handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_SKIP_ID3V2, 0.0);
    mpg123_param (handle.get(), MPG123_RESYNC_LIMIT, unlimited, 0.0);
    mpg123_format_none (handle.get());

    const long* rates = nullptr;
    size_t numRates = 0;
    mpg123_rates (&rates, &numRates);

    for (const auto rate : std::span (rates, numRates))
        mpg123_format (handle.get(), rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);

    if (mpg123_replace_reader_handle (handle.get(), readBytes, seekBytes, nullptr) != MPG123_OK
        || mpg123_open_handle (handle.get(), &stream) != MPG123_OK)
        return nullptr;

    return handle;
}

class Mp3Reader : public juce::AudioFormatReader
{
public:
    Mp3Reader (std::unique_ptr<juce::InputStream> stream, Handle decoder, double rate, int channels,
               juce::int64 length)
        : AudioFormatReader (stream.release(), "MP3 file"), handle (std::move (decoder))
    {
        sampleRate = rate;
        numChannels = static_cast<unsigned int> (channels);
        lengthInSamples = length;
        bitsPerSample = 32;
        usesFloatingPointData = true;
    }

    bool readSamples (int* const* channels, int numChannelsWanted, int offset, juce::int64 start, int count) override
    {
        clearSamplesBeyondAvailableLength (channels, numChannelsWanted, offset, start, count, lengthInSamples);

        if (count <= 0)
            return true;

        if (start != position && ! seek (start))
            return clear (channels, numChannelsWanted, offset, count);

        while (count > 0)
        {
            const auto frames = decode (std::min (count, decodeBlockFrames));

            if (frames == 0)
                return clear (channels, numChannelsWanted, offset, count);

            for (int channel = 0; channel < numChannelsWanted; ++channel)
                if (auto* destination = channels[channel])
                    copyChannel (reinterpret_cast<float*> (destination) + offset,
                                 std::min (channel, (int) numChannels - 1), frames);

            offset += frames;
            count -= frames;
        }

        return true;
    }

private:
    bool seek (juce::int64 start)
    {
        failed = failed || mpg123_seek (handle.get(), static_cast<off_t> (start), SEEK_SET) < 0;
        position = failed ? -1 : start;
        return ! failed;
    }

    /** Up to `wanted` frames into the block; none at the end, or once the decoder has failed. */
    int decode (int wanted)
    {
        const auto frameBytes = sizeof (float) * numChannels;
        block.resize (static_cast<size_t> (wanted) * numChannels);

        while (! failed)
        {
            size_t done = 0;
            const auto result = mpg123_read (handle.get(), block.data(), static_cast<size_t> (wanted) * frameBytes, &done);
            const auto frames = static_cast<int> (done / frameBytes);

            // Only a change of format at the start says so without giving audio; the format was fixed when opened.
            failed = result != MPG123_OK && result != MPG123_NEW_FORMAT && result != MPG123_DONE;

            if (frames > 0 || result != MPG123_NEW_FORMAT)
            {
                position += frames;
                return frames;
            }
        }

        return 0;
    }

    void copyChannel (float* destination, int channel, int frames) const
    {
        for (int i = 0; i < frames; ++i)
            destination[i] = block[static_cast<size_t> (i) * numChannels + static_cast<size_t> (channel)];
    }

    /** Silence for what could not be decoded. */
    bool clear (int* const* channels, int numChannelsWanted, int offset, int count)
    {
        for (int channel = 0; channel < numChannelsWanted; ++channel)
            if (channels[channel] != nullptr)
                juce::FloatVectorOperations::clear (reinterpret_cast<float*> (channels[channel]) + offset, count);

        position = -1; // the next read seeks, and fails at once if the decoder has
        return ! failed;
    }

    const Handle handle;
    std::vector<float> block;
    juce::int64 position = 0;
    bool failed = false;
};
} // namespace

std::unique_ptr<juce::AudioFormatReader> makeMp3Reader (std::unique_ptr<juce::InputStream> stream)
{
    auto handle = stream != nullptr ? makeHandle (*stream) : nullptr;

    // The scan reads every frame's header, which gives the exact length where no header states one.
    if (handle == nullptr || mpg123_scan (handle.get()) != MPG123_OK)
        return nullptr;

    long rate = 0;
    int channels = 0, encoding = 0;
    const auto length = mpg123_length (handle.get());

    if (mpg123_getformat (handle.get(), &rate, &channels, &encoding) != MPG123_OK || channels < 1 || channels > 2
        || encoding != MPG123_ENC_FLOAT_32 || length < 0)
        return nullptr;

    // A later frame of the other channel layout comes out in the first frame's.
    mpg123_format_none (handle.get());
    mpg123_format (handle.get(), rate, channels, MPG123_ENC_FLOAT_32);

    return std::make_unique<Mp3Reader> (std::move (stream), std::move (handle), (double) rate, channels,
                                        static_cast<juce::int64> (length));
}
} // namespace quarvel
