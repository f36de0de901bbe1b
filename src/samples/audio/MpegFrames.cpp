#include "samples/audio/MpegFrames.h"

#include <cstring>
#include <optional>

namespace quarvel
{
namespace
{
using juce::int64;
using juce::uint32;
using juce::uint8;

constexpr int blockBytes = 1 << 16;
constexpr int headerBytes = 4;

/** A run shorter than this could be a few random bytes that look like a header: two chained ones hardly ever are. */
constexpr int minRunFrames = 2;

/** Real files hold one or two tags at each end; this bounds the search in a file that holds nothing else. */
constexpr int maxTags = 8;

/** Kbit/s by MPEG-1 or a later version, layer and bit-rate index. Index 0 is the free format, whose frames are as
    long as the distance between two headers, and 15 is not allowed. */
constexpr int bitRates[2][3][15] {
    { { 0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448 },
      { 0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384 },
      { 0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320 } },
    { { 0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256 },
      { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160 },
      { 0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160 } },
};

constexpr int mpeg1Rates[3] { 44100, 48000, 32000 };

enum Version : uint32
{
    mpeg25,
    reservedVersion,
    mpeg2,
    mpeg1,
};

/** The longest free-format frame that a decoder takes: layer II at 640 kbit/s and 32 kHz, with room to spare. */
constexpr int maxFreeFormatBytes = 3456;

struct Frame
{
    uint32 kind; ///< Version, layer, rate and whether it is mono: what every frame of a stream shares.
    int length;  ///< For the free format, only the padding, as the length is not in the header.
    bool isFree;
};

/** The frame whose header starts with these four bytes, as the decoder would take it. */
std::optional<Frame> readFrame (const uint8* bytes)
{
    const auto word = (uint32) bytes[0] << 24 | (uint32) bytes[1] << 16 | (uint32) bytes[2] << 8 | bytes[3];
    const auto version = (word >> 19) & 3, layerBits = (word >> 17) & 3, bitRateIndex = (word >> 12) & 15;
    const auto rateIndex = (word >> 10) & 3, padding = (word >> 9) & 1, mode = (word >> 6) & 3, emphasis = word & 3;
    constexpr uint32 sync = 0xffe00000, sharedBits = 0x001e0c00, monoMode = 3, reservedEmphasis = 2;

    if ((word & sync) != sync || version == reservedVersion || layerBits == 0 || bitRateIndex == 15 || rateIndex == 3
        || emphasis == reservedEmphasis)
        return std::nullopt;

    const auto layer = 4 - (int) layerBits;
    const auto isMpeg1 = version == mpeg1;
    const auto bitRate = 1000 * bitRates[isMpeg1 ? 0 : 1][layer - 1][bitRateIndex];
    const auto rate = mpeg1Rates[rateIndex] >> (isMpeg1 ? 0 : version == mpeg2 ? 1 : 2);

    // Layer I counts in slots of four bytes; a layer III frame of a later version holds half the samples.
    const auto length = layer == 1                ? (12 * bitRate / rate + (int) padding) * 4
                        : layer == 3 && ! isMpeg1 ? 72 * bitRate / rate + (int) padding
                                                  : 144 * bitRate / rate + (int) padding;

    return Frame { .kind = (word & sharedBits) | (mode == monoMode ? 1u : 0u),
                   .length = bitRate > 0 ? length : (int) padding * (layer == 1 ? 4 : 1),
                   .isFree = bitRate == 0 };
}

/** The stream's bytes, read a block at a time. A read that fails ends them there. */
class Bytes
{
public:
    explicit Bytes (juce::InputStream& source) : stream (source), length (source.getTotalLength()) {}

    int64 getLength() const { return length; }

    /** Count bytes from the position, or null where they are not all there. */
    const uint8* at (int64 position, int count)
    {
        if (position < 0 || position + count > length)
            return nullptr;

        if (position < start || position + count > start + std::ssize (block))
            load (position);

        return position + count <= start + std::ssize (block) ? block.data() + (position - start) : nullptr;
    }

    bool matches (int64 position, const char* text)
    {
        const auto count = (int) std::strlen (text);
        const auto* bytes = at (position, count);
        return bytes != nullptr && std::memcmp (bytes, text, static_cast<size_t> (count)) == 0;
    }

    /** The first position from `from` and before `limit` that holds the eleven set bits of a frame's start. */
    std::optional<int64> findSync (int64 from, int64 limit)
    {
        for (auto position = from; position < limit;)
        {
            const auto* bytes = at (position, 2);

            if (bytes == nullptr)
                return std::nullopt;

            const auto searched = std::min (limit, start + std::ssize (block) - 1) - position;
            const auto* found = static_cast<const uint8*> (std::memchr (bytes, 0xff, static_cast<size_t> (searched)));

            if (found == nullptr)
            {
                position += searched;
                continue;
            }

            position += found - bytes;

            if ((found[1] & 0xe0) == 0xe0)
                return position;

            ++position;
        }

        return std::nullopt;
    }

private:
    void load (int64 position)
    {
        start = position;
        block.resize (static_cast<size_t> (std::min<int64> (blockBytes, length - position)));
        const auto numRead = stream.setPosition (position) ? stream.read (block.data(), (int) block.size()) : 0;
        block.resize (static_cast<size_t> (std::max (0, numRead)));
    }

    juce::InputStream& stream;
    const int64 length;
    int64 start = 0;
    std::vector<uint8> block;
};

/** An ID3v2 size: 28 bits in four bytes whose top bits are clear. */
std::optional<int64> readSyncSafe (const uint8* bytes)
{
    if (bytes == nullptr || ((bytes[0] | bytes[1] | bytes[2] | bytes[3]) & 0x80) != 0)
        return std::nullopt;

    return (int64) bytes[0] << 21 | (int64) bytes[1] << 14 | (int64) bytes[2] << 7 | bytes[3];
}

constexpr int id3HeaderBytes = 10, id3FooterFlag = 0x10, id3v1Bytes = 128;
constexpr int apeFooterBytes = 32, apeSizeOffset = 12, apeFlagsOffset = 20;
constexpr uint32 apeHasHeader = 0x80000000;
constexpr int lyricsSizeDigits = 6, lyricsEndBytes = 9;

/** The size of an ID3v2 tag that begins here, header and footer included. */
std::optional<int64> id3TagAt (Bytes& bytes, int64 position)
{
    const auto* header = bytes.at (position, id3HeaderBytes);

    if (header == nullptr || std::memcmp (header, "ID3", 3) != 0 || header[3] == 0xff || header[4] == 0xff)
        return std::nullopt;

    const auto size = readSyncSafe (header + 6);
    return size ? std::optional (*size + id3HeaderBytes * ((header[5] & id3FooterFlag) != 0 ? 2 : 1)) : std::nullopt;
}

/** The size of a tag that ends just before `end`, or nothing when none does. */
std::optional<int64> closingTagBefore (Bytes& bytes, int64 end)
{
    if (bytes.matches (end - id3v1Bytes, "TAG"))
        return id3v1Bytes;

    if (bytes.matches (end - apeFooterBytes, "APETAGEX"))
    {
        const auto* footer = bytes.at (end - apeFooterBytes, apeFooterBytes);
        const auto size = (int64) juce::ByteOrder::littleEndianInt (footer + apeSizeOffset);
        const auto flags = juce::ByteOrder::littleEndianInt (footer + apeFlagsOffset);
        return size + ((flags & apeHasHeader) != 0 ? apeFooterBytes : 0);
    }

    if (bytes.matches (end - lyricsEndBytes, "LYRICS200"))
    {
        const auto* digits = bytes.at (end - lyricsEndBytes - lyricsSizeDigits, lyricsSizeDigits);
        const auto size = digits != nullptr ? juce::String::fromUTF8 ((const char*) digits, lyricsSizeDigits) : "";
        return size.length() == lyricsSizeDigits && size.containsOnly ("0123456789")
                   ? std::optional (size.getLargeIntValue() + lyricsSizeDigits + lyricsEndBytes)
                   : std::nullopt;
    }

    if (bytes.matches (end - id3HeaderBytes, "3DI"))
        if (const auto size = readSyncSafe (bytes.at (end - 4, 4)))
            return *size + 2 * id3HeaderBytes;

    return std::nullopt;
}

/** Where the frames may lie: after the ID3v2 tags that open the file and before the tags that close it. */
juce::Range<int64> findAudioBytes (Bytes& bytes)
{
    int64 begin = 0, end = bytes.getLength();

    for (int i = 0; i < maxTags; ++i)
        if (const auto size = id3TagAt (bytes, begin); size && *size <= end - begin)
            begin += *size;

    for (int i = 0; i < maxTags; ++i)
        if (const auto size = closingTagBefore (bytes, end); size && *size > 0 && *size <= end - begin)
            end -= *size;

    return { begin, end };
}

struct Run
{
    int frames = 0;
    int64 lastStart = 0; ///< Where the last frame begins.
    int64 end = 0;       ///< Where the frame after the last one would begin.
};

/** How long the free-format frames of a stream are without padding: the distance from this frame to the next
    free-format header of its kind. */
std::optional<int> measureFreeFormat (Bytes& bytes, int64 start, const Frame& first, int64 end)
{
    const auto limit = std::min (end - headerBytes + 1, start + maxFreeFormatBytes);

    for (auto position = start + headerBytes; const auto sync = bytes.findSync (position, limit);)
    {
        const auto* header = bytes.at (*sync, headerBytes);
        const auto next = header != nullptr ? readFrame (header) : std::nullopt;

        if (next && next->isFree && next->kind == first.kind)
            return (int) (*sync - start) - first.length;

        position = *sync + 1;
    }

    return std::nullopt;
}

/** The frames that follow each other from here on, each like the first. */
Run followFrames (Bytes& bytes, int64 start, int64 end)
{
    Run run { .end = start };
    std::optional<uint32> kind;
    std::optional<int> freeFormatBytes;

    for (const uint8* header; (header = bytes.at (run.end, headerBytes)) != nullptr && run.end + headerBytes <= end;)
    {
        const auto frame = readFrame (header);

        if (! frame || frame->kind != kind.value_or (frame->kind)
            || (run.frames > 0 && frame->isFree != freeFormatBytes.has_value()))
            break;

        if (frame->isFree && ! freeFormatBytes && ! (freeFormatBytes = measureFreeFormat (bytes, run.end, *frame, end)))
            break;

        kind = frame->kind;
        run.lastStart = run.end;
        run.end += frame->length + (frame->isFree ? *freeFormatBytes : 0);
        ++run.frames;
    }

    return run;
}

/** Calls back with each run of at least two frames between the tags, in order, until it returns false. */
template <typename Visit>
void visitRuns (Bytes& bytes, juce::Range<int64> audio, Visit&& visit)
{
    for (auto position = audio.getStart(); audio.getLength() >= headerBytes;)
    {
        const auto sync = bytes.findSync (position, audio.getEnd() - headerBytes + 1);

        if (! sync)
            return;

        const auto run = followFrames (bytes, *sync, audio.getEnd());

        if (run.frames < minRunFrames)
        {
            position = *sync + 1;
            continue;
        }

        if (! visit (*sync, run))
            return;

        position = run.end;
    }
}

} // namespace

bool holdsMpegAudio (juce::InputStream& stream)
{
    Bytes bytes (stream);
    const auto audio = findAudioBytes (bytes);
    const auto needed = (audio.getLength() + 1) / 2;
    int64 covered = 0;

    // Stops once enough is covered, or once what is left could not cover enough.
    visitRuns (bytes, audio,
               [&] (int64 start, const Run& run)
               {
                   // The last frame of a file that was cut short counts up to the cut.
                   covered += std::min (run.end, audio.getEnd()) - start;
                   return covered < needed && covered + audio.getEnd() - run.end >= needed;
               });

    return audio.getLength() >= headerBytes && covered >= needed;
}

std::optional<MpegRuns> findMpegRuns (juce::InputStream& stream)
{
    if (! holdsMpegAudio (stream))
        return std::nullopt;

    Bytes bytes (stream);
    const auto audio = findAudioBytes (bytes);
    MpegRuns found;

    // A frame that no header follows may have lost its end to what follows, unless the audio ends there. Every run
    // holds at least two frames, so one is left.
    visitRuns (bytes, audio,
               [&] (int64 start, const Run& run)
               {
                   const auto isWhole = run.end >= audio.getEnd();
                   found.runs.push_back ({ .bytes = { start, isWhole ? audio.getEnd() : run.lastStart },
                                           .frames = isWhole ? run.frames : run.frames - 1 });
                   return true;
               });

    return found;
}
} // namespace quarvel
