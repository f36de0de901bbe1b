/*
 * Turns a MediaDatabase into the bytes of its file and back. One list of fields, transferEntry,
 * drives both Writer and Reader, so the two directions cannot drift apart. Reader keeps going
 * after a damaged field and leaves the judgement to takeVerdict, which read asks once per record,
 * so one bad record costs only itself. Running out of input is final, and what was read before it
 * is kept.
 */
#include "core/media/MediaDatabase.h"

namespace quarvel
{
namespace
{
constexpr juce::uint32 magic = 0x51564442;
constexpr juce::uint32 formatVersion = 1;
constexpr juce::uint32 maxEntries = 10'000'000;
constexpr juce::uint32 maxFolders = 99'999;
constexpr size_t maxPathBytes = 32768;
constexpr size_t maxKeyBytes = 255;
constexpr size_t maxTextBytes = 4095;

/** So many entries in a row that fail their checks are no longer damage in a database but something else. */
constexpr juce::uint32 maxDamagedInARow = 1000;

/** The fields of an entry in file order, for reading and writing alike. */
template <typename Archive, typename Path, typename Info>
void transferEntry (Archive& archive, Path& path, Info& info)
{
    // The order of these calls is the layout on disk: moving, adding or dropping one makes
    // existing files of the same formatVersion unreadable. Reader changes path and info through
    // the references, while Writer gets them as const.
    archive.text (path, maxPathBytes);
    archive.number (info.modificationTime);
    archive.flag (info.data.parsed);
    archive.number (info.data.icon);
    archive.number (info.data.color);
    archive.number (info.data.bpm);
    archive.text (info.data.key, maxKeyBytes);
    archive.number (info.data.group);
    archive.flag (info.data.loop);
    archive.number (info.data.duration);
    archive.text (info.data.name, maxTextBytes);
    archive.number (info.data.instrumentType);
    archive.bytes (info.data.overview.data(), sizeof (AudioOverview));
    archive.flag (info.data.hasError);
    archive.text (info.data.errorMessage, maxTextBytes);
}

// The overview goes to disk as raw memory and each int field at its own size, so another size of
// either would change the format.
static_assert (sizeof (AudioOverview) == 128 && sizeof (int) == 4);

struct Writer
{
    void bytes (const void* source, size_t size) { out.write (source, size); }
    void flag (bool value) { out.writeBool (value); }
    void number (auto value)
    {
        const auto stored = juce::ByteOrder::swapIfBigEndian (value);
        bytes (&stored, sizeof (stored));
    }

    void text (const juce::String& value, size_t maxBytes)
    {
        // A text over the limit is cut between characters. If a two-byte character fills bytes 254
        // and 255 and the limit is 255, utf8[255] is a continuation byte, so size drops to 254. An
        // uncut text stops at once on its terminating zero.
        constexpr int continuationMask = 0xc0, continuationBits = 0x80;
        const auto* utf8 = value.toRawUTF8();
        auto size = std::min (value.getNumBytesAsUTF8(), maxBytes);

        while (size > 0 && (utf8[size] & continuationMask) == continuationBits)
            --size;

        number ((juce::uint32) size);
        bytes (utf8, size);
    }

    juce::MemoryOutputStream out;
};

class Reader
{
public:
    explicit Reader (juce::InputStream& source) : in (source) {}

    bool hasRunOut() const { return ranOut; }

    /** Whether everything read since the last call was whole and within its limits. */
    bool takeVerdict() { return ! std::exchange (damaged, false) && ! ranOut; }

    // Once a read falls short, ranOut stays set and later reads leave their destinations alone.
    void bytes (void* destination, size_t size) { ranOut = ranOut || in.read (destination, (int) size) != (int) size; }

    void flag (bool& value)
    {
        // Read as a byte, because a bool must not hold anything but 0 or 1 and a damaged file may.
        juce::uint8 stored = 0;
        bytes (&stored, 1);
        value = stored != 0;
    }

    void number (auto& value)
    {
        bytes (&value, sizeof (value));
        value = juce::ByteOrder::swapIfBigEndian (value);
    }

    juce::uint32 count()
    {
        juce::uint32 value = 0;
        number (value);
        return ranOut ? 0 : value;
    }

    void text (juce::String& value, size_t maxBytes)
    {
        const auto size = count();

        if (size > maxBytes)
        {
            // Skipping the text keeps the next field aligned. The limit is checked before the
            // buffer is made, so a damaged count cannot ask for a huge one.
            in.setPosition (in.getPosition() + size);
            damaged = true;
            return;
        }

        std::string utf8 (size, '\0');
        bytes (utf8.data(), size);

        if (juce::CharPointer_UTF8::isValidString (utf8.c_str(), (int) size))
            value = juce::String::fromUTF8 (utf8.c_str());
        else
            damaged = true;
    }

private:
    juce::InputStream& in;
    bool ranOut = false;
    bool damaged = false;
};

bool isPlausible (const MediaExplorerFileData& data)
{
    return data.bpm >= 0 && data.bpm <= MediaExplorerFileData::maxBpm && std::isfinite (data.duration);
}
} // namespace

MediaDatabase MediaDatabase::read (juce::InputStream& in, const std::atomic<bool>& shouldStop)
{
    Reader reader (in);

    // An empty input gives count 0, which is not the magic number.
    if (reader.count() != magic || reader.count() > formatVersion)
        return {};

    const auto entryCount = reader.count();

    if (entryCount > maxEntries)
        return {};

    MediaDatabase database;

    for (juce::uint32 i = 0, damagedInARow = 0; i < entryCount && ! reader.hasRunOut(); ++i)
    {
        // Stopping discards the entries read so far, so a partial load looks like an empty
        // database.
        if (shouldStop || damagedInARow >= maxDamagedInARow)
            return {};

        juce::String path;
        MediaInfo info;
        transferEntry (reader, path, info);

        // takeVerdict comes first because it also clears the damage flag; behind a check that
        // failed, it would be skipped and the next entry blamed. A path that occurs twice keeps
        // its last entry.
        if (reader.takeVerdict() && juce::File::isAbsolutePath (path) && isPlausible (info.data))
        {
            database.entries[path] = std::move (info);
            damagedInARow = 0;
        }
        else
        {
            ++damagedInARow;
        }
    }

    const auto folderCount = reader.count();

    // A count above maxFolders drops the whole folder list, but the entries stay.
    for (juce::uint32 i = 0; i < folderCount && folderCount <= maxFolders && ! reader.hasRunOut(); ++i)
    {
        juce::String path;
        reader.text (path, maxPathBytes);

        if (reader.takeVerdict() && juce::File::isAbsolutePath (path))
            database.scannedFolders.emplace (path);
    }

    return database;
}

juce::MemoryBlock MediaDatabase::toBytes() const
{
    Writer writer;
    writer.number (magic);
    writer.number (formatVersion);
    writer.number ((juce::uint32) entries.size());

    for (const auto& [path, info] : entries)
        transferEntry (writer, path, info);

    writer.number ((juce::uint32) scannedFolders.size());

    for (const auto& folder : scannedFolders)
        writer.text (folder.getFullPathName(), maxPathBytes);

    return writer.out.getMemoryBlock();
}
} // namespace quarvel
