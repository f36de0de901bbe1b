/*
 * Decodes one run of MPEG frames through libmpg123, which sees the run as if it were a whole file.
 * Two callbacks turn its reads and seeks into positions within the segment's byte range, and the
 * constructor installs them before opening the handle. Construction that fails leaves the handle
 * null, which the methods test before they use it. Format, stated trim, scan and reads follow in
 * that order, since the scan replaces the length that the trim is worked out from.
 */
#include "samples/audio/Mp3Decoder.h"

#include <cerrno>
#include <cstdio>
#include <span>

namespace quarvel
{
namespace
{
using juce::int64;

constexpr int maxMpegChannels = 2;

/** The delay of layer III's synthesis, which a LAME frame leaves out of the encoder's delay that it states. */
constexpr int decoderDelay = 529;

ssize_t readBytes (void* handle, void* destination, size_t count)
{
    auto& segment = *static_cast<Mp3Segment*> (handle);
    const auto start = segment.bytes.getStart() + segment.position;
    // The cap of 1 MiB keeps the count within an int; a shorter read is allowed, and the position
    // advances only by what came.
    const auto wanted =
        (int) std::min<int64> ((int64) std::min<size_t> (count, 1 << 20), segment.bytes.getEnd() - start);

    // Zero is the end of the file to libmpg123, so it stops at the run's last byte though the
    // stream goes on.
    if (wanted <= 0)
        return 0;

    // The stream is moved for every read, because decoders of other runs share it and may have
    // left it elsewhere.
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
    auto& segment = *static_cast<Mp3Segment*> (handle);
    const auto length = segment.bytes.getLength();
    // For a segment of bytes 1000 to 5000, an offset of -128 from the end gives 3872, which
    // readBytes finds at byte 4872 of the stream.
    const auto target = (whence == SEEK_CUR ? segment.position : whence == SEEK_END ? length : 0) + (int64) offset;

    if (target < 0 || target > length)
    {
        errno = EINVAL;
        return -1;
    }

    segment.position = target;
    return static_cast<off_t> (target);
}
} // namespace

Mp3Decoder::Mp3Decoder (const Mp3Segment& shown, std::optional<Mp3Format> format)
    : segment (std::make_unique<Mp3Segment> (shown)), fixedFormat (format)
{
    int error = MPG123_OK;
    handle.reset (mpg123_new (nullptr, &error));

    if (handle == nullptr)
        return;

    mpg123_param (handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // With gapless decoding on, libmpg123 would cut the delay and padding itself, and the reader
    // would then cut them a second time.
    mpg123_param (handle.get(), MPG123_REMOVE_FLAGS, MPG123_GAPLESS, 0.0);
    // Clears the formats accepted by default, so that only the float ones added below can come
    // out.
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

std::optional<Mp3Format> Mp3Decoder::format() const
{
    Mp3Format format;
    int encoding = 0;

    if (handle == nullptr || mpg123_getformat (handle.get(), &format.rate, &format.channels, &encoding) != MPG123_OK
        || encoding != MPG123_ENC_FLOAT_32 || format.channels < 1 || format.channels > maxMpegChannels)
        return std::nullopt;

    return format;
}

int Mp3Decoder::samplesPerFrame() const
{
    return handle != nullptr ? mpg123_spf (handle.get()) : 0;
}

std::optional<Mp3Decoder::Trim> Mp3Decoder::statedTrim() const
{
    long delay = -1, padding = -1;

    if (handle == nullptr)
        return std::nullopt;

    mpg123_getstate (handle.get(), MPG123_ENC_DELAY, &delay, nullptr);
    mpg123_getstate (handle.get(), MPG123_ENC_PADDING, &padding, nullptr);
    const auto decoded = (int64) mpg123_length (handle.get());

    if (delay < 0 || padding < 0 || decoded <= delay + padding)
        return std::nullopt;

    // With a delay of 576, a padding of 1000 and 115200 samples decoded, leading is 1105 and audio
    // 113624; the last 471 are what remains of the padding after the synthesis delay.
    return Trim { .leading = delay + decoderDelay, .audio = decoded - delay - padding, .decoded = decoded };
}

std::optional<int64> Mp3Decoder::scannedLength()
{
    const auto length =
        handle != nullptr && mpg123_scan (handle.get()) == MPG123_OK ? (int64) mpg123_length (handle.get()) : -1;
    return length >= 0 ? std::optional (length) : std::nullopt;
}

int Mp3Decoder::read (float* interleaved, int frames)
{
    const auto frameBytes = sizeof (float) * (size_t) channels();

    while (handle != nullptr && ! failed && frameBytes > 0)
    {
        size_t done = 0;
        const auto result = mpg123_read (handle.get(), interleaved, (size_t) frames * frameBytes, &done);
        const auto numRead = (int) (done / frameBytes);
        // The end of the stream is no failure, and samples that come together with an error are
        // still returned.
        failed = result != MPG123_OK && result != MPG123_NEW_FORMAT && result != MPG123_DONE;

        // A change of format says so once without giving audio; the format was fixed when the decoder was made.
        if (numRead > 0 || result != MPG123_NEW_FORMAT)
            return numRead;
    }

    return 0;
}

int Mp3Decoder::channels() const
{
    return fixedFormat.value_or (format().value_or (Mp3Format {})).channels;
}

bool Mp3Decoder::seek (int64 position)
{
    // Landing on any other sample counts as a failure, as does a negative error code.
    return handle != nullptr && mpg123_seek (handle.get(), static_cast<off_t> (position), SEEK_SET) == position;
}

std::optional<int64> Mp3Decoder::findSound()
{
    constexpr int blocksSearched = 32, blockFrames = 576;
    const auto channels = (size_t) this->channels();
    std::vector<float> block (blockFrames * channels);
    int64 position = 0;

    for (int i = 0; i < blocksSearched; ++i)
    {
        const auto frames = read (block.data(), blockFrames);

        if (frames == 0)
            break;

        // Samples are interleaved, so index 7 of a stereo block lies in frame 3.
        for (size_t j = 0; j < (size_t) frames * channels; ++j)
            if (block[j] != 0.0f)
                return position + (int64) (j / channels);

        position += frames;
    }

    return std::nullopt;
}
} // namespace quarvel
