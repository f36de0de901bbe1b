#include "core/files/StoredPaths.h"

#include "core/Values.h"

#include "core/model/LaunchpadData.h"

namespace quarvel
{
namespace
{
/** Bytes of a name that no UTF-8 character holds are stored as their stand-ins, as some other tools do too, so that
    a project keeps them whole and the file can still be found. */
constexpr juce::juce_wchar byteStandIns = firstByteStandIn - 0x80;

enum class StandIns
{
    escaped,
    kept
};

/** The length of the UTF-8 sequence at the start of `bytes`, or 0 when it is none. */
size_t validSequenceLength (std::string_view bytes, StandIns standIns)
{
    const auto lead = static_cast<unsigned char> (bytes.front());
    const size_t length = lead < 0x80                   ? 1
                          : lead >= 0xc2 && lead < 0xe0 ? 2
                          : lead >= 0xe0 && lead < 0xf0 ? 3
                          : lead >= 0xf0 && lead < 0xf5 ? 4
                                                        : 0;
    if (length == 0 || length > bytes.size())
        return 0;

    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char> (bytes[i]) & 0xc0) != 0x80)
            return 0;

    // Neither a surrogate, nor a longer form than the character needs, nor past U+10FFFF. A stand-in that a name
    // really holds is stored as three stand-ins for its bytes, so that reading the text back cannot mistake it.
    const auto second = static_cast<unsigned char> (bytes[1]);
    const auto isShortest = (lead != 0xe0 || second >= 0xa0) && (lead != 0xed || second < 0xa0)
                            && (lead != 0xf0 || second >= 0x90) && (lead != 0xf4 || second < 0x90);
    const auto isStandIn = lead == 0xee && second >= 0xbe;
    return length == 1 || (isShortest && ! (isStandIn && standIns == StandIns::escaped)) ? length : 0;
}

juce::String withStandInsFor (const juce::String& text, StandIns standIns)
{
    std::string_view bytes (text.toRawUTF8());
    juce::MemoryOutputStream escaped;
    auto changed = false;

    while (! bytes.empty())
    {
        const auto length = validSequenceLength (bytes, standIns);
        changed |= length == 0;

        if (length == 0)
            escaped.appendUTF8Char (byteStandIns + static_cast<unsigned char> (bytes.front()));
        else
            escaped.write (bytes.data(), length);

        bytes.remove_prefix (std::max<size_t> (length, 1));
    }

    return changed ? escaped.toUTF8() : text;
}
} // namespace

juce::String withByteStandIns (const juce::String& text)
{
    return withStandInsFor (text, StandIns::escaped);
}

juce::String withStandInsForStrayBytes (const juce::String& text)
{
    return withStandInsFor (text, StandIns::kept);
}

juce::String storedText (const void* data, size_t size)
{
    std::string_view bytes (static_cast<const char*> (data), data == nullptr ? 0 : size);
    bytes = bytes.substr (0, bytes.find ('\0'));

    // UTF-16 has a character 0 in nearly every other byte, and only JUCE's reader follows it.
    if (const auto* units = static_cast<const juce::uint8*> (data);
        units != nullptr && size >= 2
        && (juce::CharPointer_UTF16::isByteOrderMarkBigEndian (units)
            || juce::CharPointer_UTF16::isByteOrderMarkLittleEndian (units)))
        return juce::String::createStringFromData (
            data, static_cast<int> (std::min<size_t> (size, std::numeric_limits<int>::max())));

    if (constexpr std::string_view utf8Mark = "\xef\xbb\xbf"; bytes.starts_with (utf8Mark))
        bytes.remove_prefix (utf8Mark.size());

    // JUCE reads the first character of a range before it looks at its end, which may lie past the bytes.
    if (bytes.empty())
        return {};

    // Copied byte for byte, for the stand-ins to take the stray ones.
    return withStandInsForStrayBytes (
        { juce::CharPointer_UTF8 (bytes.data()), juce::CharPointer_UTF8 (bytes.data() + bytes.size()) });
}

bool holdsStrayBytes (const juce::String& text)
{
    for (std::string_view bytes (text.toRawUTF8()); ! bytes.empty();)
    {
        const auto length = validSequenceLength (bytes, StandIns::kept);

        if (length == 0)
            return true;

        bytes.remove_prefix (length);
    }

    return false;
}

juce::String withStrayBytes (const juce::String& text)
{
    const auto isStandIn = [] (juce::juce_wchar c) { return c >= firstByteStandIn && c <= lastByteStandIn; };
    auto hasStandIns = false;

    for (const auto character : text)
        hasStandIns |= isStandIn (character);

    if (! hasStandIns)
        return text;

    juce::MemoryOutputStream bytes;

    for (const auto character : text)
    {
        if (isStandIn (character))
            bytes.writeByte (static_cast<char> (character - byteStandIns));
        else
            bytes.appendUTF8Char (character);
    }

    // Copied byte for byte, which is how JUCE also holds the names that a folder lists. The end must be given: without
    // it JUCE sizes the copy by decoding the characters, which stray bytes can make shorter than the bytes.
    const auto* start = static_cast<const char*> (bytes.getData());
    return juce::String (juce::CharPointer_UTF8 (start), juce::CharPointer_UTF8 (start + bytes.getDataSize()));
}

namespace
{
juce::String withSlashes (const juce::String& path)
{
    return path.replaceCharacter ('\\', '/');
}

bool hasDriveLetter (const juce::String& path)
{
    return path.length() >= 3 && juce::CharacterFunctions::isLetter (path[0]) && path[1] == ':' && path[2] == '/';
}

/** True for an absolute path that this platform can open. */
bool isLocalPath (const juce::String& path)
{
    return isAbsoluteStoredPath (path) && juce::File::isAbsolutePath (path);
}

template <typename Rewrite>
bool rewriteBoxPaths (juce::var& launchpadData, const juce::File& folder, Rewrite rewrite)
{
    if (folder == juce::File())
        return false;

    for (int id = 1; id <= numBoxes; ++id)
        if (const auto box = boxIn (launchpadData, id); box.hasFile())
            boxRecordIn (launchpadData, id).setProperty (boxKey::filePath, rewrite (box.filePath()));

    return true;
}
} // namespace

bool isAbsoluteStoredPath (const juce::String& path)
{
    const auto normalised = withSlashes (path);
    return normalised.startsWithChar ('/') || hasDriveLetter (normalised);
}

juce::File resolveStoredPath (const juce::String& path, const juce::File& folder)
{
    // Bytes go back in last: a JUCE string that is rebuilt character by character loses them again.
    const auto native = withSlashes (path).replaceCharacter ('/', juce::File::getSeparatorChar());

    if (isLocalPath (native))
        return withStrayBytes (native);

    // The leading "./" keeps JUCE from taking a name that starts with "~" for a home folder.
    return path.isEmpty() || folder == juce::File() ? juce::File()
                                                    : folder.getChildFile ("./" + withStrayBytes (withSlashes (path)));
}

juce::String toStoredPath (const juce::File& file)
{
    return withSlashes (withByteStandIns (file.getFullPathName()));
}

juce::String toStoredPath (const juce::File& file, const juce::File& relativeToFolder)
{
    if (file == juce::File() || relativeToFolder == juce::File())
        return toStoredPath (file);

    return withSlashes (withByteStandIns (file.getRelativePathFrom (relativeToFolder)));
}

juce::String toStoredFileName (const juce::File& file)
{
    return withByteStandIns (file.getFileName());
}

juce::String storedFileName (const juce::String& path)
{
    return withSlashes (path).fromLastOccurrenceOf ("/", false, false);
}

bool makeBoxPathsRelative (juce::var& launchpadData, const juce::File& folder)
{
    return rewriteBoxPaths (launchpadData, folder,
                            [&] (const juce::String& path)
                            { return isLocalPath (path) ? toStoredPath (resolveStoredPath (path), folder) : path; });
}

bool makeBoxPathsAbsolute (juce::var& launchpadData, const juce::File& folder)
{
    return rewriteBoxPaths (launchpadData, folder,
                            [&] (const juce::String& path) {
                                return isAbsoluteStoredPath (path) ? path
                                                                   : toStoredPath (resolveStoredPath (path, folder));
                            });
}

} // namespace quarvel
