#include "samples/audio/AudioStream.h"

#include "core/files/SafeRead.h"

#include <cerrno>
#include <optional>

namespace quarvel
{
namespace
{
constexpr int idSize = 4, chunkHeaderSize = 8;
constexpr int maxChunks = 1000;
constexpr juce::int64 maxHeaderBytes = 1 << 20;

/** What a 32-bit size can say, with room for the header. No sample comes near it. */
constexpr juce::int64 maxAudioBytes = std::numeric_limits<int>::max() - 2 * maxHeaderBytes;

/** How long a reader may go on reading one file, from its first read or seek. A real file needs a fraction of it, a
    slow disk included; a large file of noise can keep a reader searching for its first frame far longer. */
constexpr double maxReadingMs = 30000.0;

std::string readBytes (juce::InputStream& in, juce::int64 count)
{
    std::string bytes (static_cast<size_t> (count), '\0');
    bytes.resize (static_cast<size_t> (std::max (0, in.read (bytes.data(), static_cast<int> (count)))));
    return bytes;
}

/** The parts of a WAV or AIFF file that matter. */
class Container
{
public:
    /** Nothing for a file of another kind. */
    static std::optional<Container> read (juce::InputStream& in)
    {
        const auto id = readBytes (in, idSize);

        if (id != "RIFF" && id != "RF64" && id != "FORM")
            return std::nullopt;

        Container container;
        container.isAiff = id == "FORM";
        in.skipNextBytes (idSize);
        container.formType = readBytes (in, idSize);

        for (int i = 0; i < maxChunks && in.getNumBytesRemaining() >= chunkHeaderSize; ++i)
            container.readChunk (in);

        return container;
    }

    /** Refuses what would make the readers divide wrongly, or never fit one frame into their buffer. */
    bool isReadable() const
    {
        constexpr size_t shortestFormat = 16, wavChannelsOffset = 2, wavRateOffset = 4;

        if (! audio || format.size() < shortestFormat)
            return false;

        if (isAiff)
            return juce::ByteOrder::bigEndianShort (format.data()) <= maxAudioChannels;

        return juce::ByteOrder::littleEndianShort (format.data() + wavChannelsOffset) <= maxAudioChannels
               && static_cast<int> (juce::ByteOrder::littleEndianInt (format.data() + wavRateOffset)) > 0;
    }

    /** Everything that goes before the audio. */
    std::string makeHeader() const
    {
        const auto chunks =
            formType + makeChunk (formatId(), format) + tags + audioId() + toStored (audio->getLength());
        return (isAiff ? "FORM" : "RIFF") + toStored (std::ssize (chunks) + audio->getLength()) + chunks;
    }

    std::optional<juce::Range<juce::int64>> audio;
    bool isCutShort = false;

private:
    const char* formatId() const { return isAiff ? "COMM" : "fmt "; }
    const char* audioId() const { return isAiff ? "SSND" : "data"; }

    void readChunk (juce::InputStream& in)
    {
        const auto id = readBytes (in, idSize);
        const auto storedSize = static_cast<juce::uint32> (isAiff ? in.readIntBigEndian() : in.readInt());
        const auto claimed = id == audioId() ? longAudioSize.value_or (storedSize) : juce::int64 { storedSize };
        const auto start = in.getPosition();
        const auto size = std::min (claimed, in.getNumBytesRemaining());

        if (id == audioId())
        {
            audio = juce::Range<juce::int64>::withStartAndLength (start, std::min (size, maxAudioBytes));
            isCutShort = size < claimed;
        }
        else if (id == "ds64")
        {
            in.skipNextBytes (sizeof (juce::int64));
            longAudioSize = std::max<juce::int64> (0, in.readInt64());
        }
        else if (std::ssize (format) + std::ssize (tags) + size <= maxHeaderBytes)
        {
            keepIfUsed (id, size, in);
        }

        in.setPosition (start + size + size % 2);
    }

    void keepIfUsed (const std::string& id, juce::int64 size, juce::InputStream& in)
    {
        if (id == formatId())
            format = readBytes (in, size);
        else if (id == (isAiff ? "basc" : "acid"))
            tags += makeChunk (id, readBytes (in, size));
        else if (id == "LIST" && ! isAiff)
            if (const auto list = readBytes (in, size); list.starts_with ("INFO") || list.starts_with ("info"))
                tags += makeChunk (id, list);
    }

    std::string makeChunk (const std::string& id, const std::string& body) const
    {
        return id + toStored (std::ssize (body)) + body + std::string (body.size() % 2, '\0');
    }

    std::string toStored (juce::int64 size) const
    {
        const auto value = static_cast<juce::uint32> (size);
        const auto bytes =
            isAiff ? juce::ByteOrder::swapIfLittleEndian (value) : juce::ByteOrder::swapIfBigEndian (value);
        return { reinterpret_cast<const char*> (&bytes), sizeof (bytes) };
    }

    bool isAiff = false;
    std::string formType, format, tags;
    std::optional<juce::int64> longAudioSize; ///< An RF64 file keeps the size of its audio in a chunk of its own.
};

/** Some bytes from memory, followed by a part of a file. */
class SplicedStream : public juce::InputStream
{
public:
    SplicedStream (std::string firstBytes, std::unique_ptr<juce::InputStream> file, juce::Range<juce::int64> part)
        : head (std::move (firstBytes)), tail (file.release(), part.getStart(), part.getLength(), true)
    {
    }

    juce::int64 getTotalLength() override { return std::ssize (head) + tail.getTotalLength(); }
    juce::int64 getPosition() override { return position; }
    bool isExhausted() override { return position >= getTotalLength() || (isInTail() && tail.isExhausted()); }

    bool setPosition (juce::int64 newPosition) override
    {
        position = std::clamp<juce::int64> (newPosition, 0, getTotalLength());
        return ! isInTail() || tail.setPosition (position - std::ssize (head));
    }

    int read (void* destination, int numBytes) override
    {
        auto* bytes = static_cast<char*> (destination);
        auto numRead = 0;

        if (position < std::ssize (head))
            numRead =
                static_cast<int> (head.copy (bytes, static_cast<size_t> (numBytes), static_cast<size_t> (position)));

        if (numRead < numBytes && tail.setPosition (position + numRead - std::ssize (head)))
            numRead += tail.read (bytes + numRead, numBytes - numRead);

        position += numRead;
        return numRead;
    }

private:
    bool isInTail() const { return position >= std::ssize (head); }

    const std::string head;
    juce::SubregionStream tail;
    juce::int64 position = 0;
};

/** Stops answering once its reader has gone on for too long, or its owner wants to stop, so that a file that only
    looks like audio cannot hold up the loads behind it, or an instance that is closing.

    A refused read gives nothing and says why in errno, and a refused seek returns false. Neither may look like the end
    of the file: a decoder that searches backwards for its last page takes the end for a page not yet found, and
    searches again for ever. libvorbisfile takes an empty read with errno set for an error, and JUCE's FLAC reader
    asks isExhausted(). After one refusal, or one read that comes up empty before the end, every later read fails too,
    so that a seek whose failure a reader ignores never lets it read from the wrong place.
*/
class GuardedStream : public juce::InputStream
{
public:
    GuardedStream (std::unique_ptr<juce::InputStream> file, StopCheck stopCheck)
        : source (std::move (file)), shouldStop (std::move (stopCheck))
    {
    }

    juce::int64 getTotalLength() override { return source->getTotalLength(); }
    juce::int64 getPosition() override { return source->getPosition(); }
    bool isExhausted() override { return failure != 0 || source->isExhausted(); }

    bool setPosition (juce::int64 newPosition) override
    {
        return ! refuses() && (source->setPosition (newPosition) || fail (EIO));
    }

    int read (void* destination, int numBytes) override
    {
        if (refuses())
            return 0;

        const auto numRead = source->read (destination, numBytes);

        if (numRead <= 0 && numBytes > 0 && ! source->isExhausted())
            fail (EIO);

        return std::max (0, numRead);
    }

private:
    /** Asked before every step, so that a stop is seen at the next read or seek, whatever the reader is doing. */
    bool refuses()
    {
        const auto now = juce::Time::getMillisecondCounterHiRes();
        firstStepMs = firstStepMs.value_or (now);

        if (failure == 0 && shouldStop())
            failure = ECANCELED;
        else if (failure == 0 && now - *firstStepMs > maxReadingMs)
            failure = ETIMEDOUT;

        return failure != 0 && ! fail (failure);
    }

    bool fail (int reason)
    {
        failure = reason;
        errno = reason;
        return false;
    }

    const std::unique_ptr<juce::InputStream> source;
    const StopCheck shouldStop;
    std::optional<double> firstStepMs;
    int failure = 0; ///< The errno of the first failure, given again at every step after it.
};

std::unique_ptr<juce::InputStream> openFile (const juce::File& file, const StopCheck& shouldStop)
{
    auto stream = quarvel::openRegularFile (file, maxAudioFileBytes);
    return stream != nullptr && stream->getTotalLength() > 0
               ? std::make_unique<GuardedStream> (std::move (stream), shouldStop)
               : nullptr;
}
} // namespace

std::unique_ptr<juce::InputStream> openAudioStream (const juce::File& file, const StopCheck& shouldStop)
{
    auto stream = openFile (file, shouldStop);

    if (stream == nullptr)
        return nullptr;

    const auto container = Container::read (*stream);

    if (! container)
        return stream->setPosition (0) ? std::move (stream) : nullptr;

    if (! container->isReadable())
        return nullptr;

    return std::make_unique<SplicedStream> (container->makeHeader(), std::move (stream), *container->audio);
}

bool isCutShort (const juce::File& file)
{
    const auto stream = openFile (file, neverStop);
    const auto container = stream != nullptr ? Container::read (*stream) : std::nullopt;
    return container && container->isCutShort;
}
} // namespace quarvel
