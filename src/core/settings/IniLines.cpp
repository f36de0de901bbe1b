#include "core/settings/IniLines.h"

#include "core/files/StoredPaths.h"

namespace quarvel
{
namespace
{
constexpr std::string_view utf8Mark = "\xef\xbb\xbf", utf16LittleEndianMark = "\xff\xfe",
                           utf16BigEndianMark = "\xfe\xff";
constexpr int firstHighSurrogate = 0xd800, firstLowSurrogate = 0xdc00, surrogateRange = 0x400, surrogateBits = 10;
constexpr juce::juce_wchar replacementCharacter = 0xfffd;

bool isSurrogate (int unit, int first)
{
    return unit >= first && unit < first + surrogateRange;
}

/** UTF-16 after its byte-order mark, as UTF-8. Half a pair becomes U+FFFD, and an odd last byte is dropped. */
std::string fromUtf16 (std::string_view bytes, bool isLittleEndian)
{
    const auto unitAt = [&] (size_t index)
    {
        const auto first = static_cast<unsigned char> (bytes[index]),
                   second = static_cast<unsigned char> (bytes[index + 1]);
        return isLittleEndian ? first | second << 8 : first << 8 | second;
    };

    juce::MemoryOutputStream text (bytes.size());

    for (size_t index = 0; index + 1 < bytes.size(); index += 2)
    {
        auto character = static_cast<juce::juce_wchar> (unitAt (index));
        const auto hasLow = index + 3 < bytes.size() && isSurrogate (unitAt (index + 2), firstLowSurrogate);

        if (isSurrogate (static_cast<int> (character), firstHighSurrogate) && hasLow)
        {
            index += 2;
            character =
                0x10000 + ((character - firstHighSurrogate) << surrogateBits) + (unitAt (index) - firstLowSurrogate);
        }
        else if (isSurrogate (static_cast<int> (character), firstHighSurrogate)
                 || isSurrogate (static_cast<int> (character), firstLowSurrogate))
        {
            character = replacementCharacter;
        }

        // The character 0 stays a byte of its own, for the line that holds it to be left out.
        if (character == 0)
            text.writeByte (0);
        else
            text.appendUTF8Char (character);
    }

    return { static_cast<const char*> (text.getData()), text.getDataSize() };
}
} // namespace

void forEachIniLine (std::string_view bytes, const std::function<void (std::string_view)>& read)
{
    std::string decoded;

    if (bytes.starts_with (utf16LittleEndianMark) || bytes.starts_with (utf16BigEndianMark))
    {
        decoded = fromUtf16 (bytes.substr (utf16LittleEndianMark.size()), bytes.starts_with (utf16LittleEndianMark));
        bytes = decoded;
    }
    else if (bytes.starts_with (utf8Mark))
    {
        bytes.remove_prefix (utf8Mark.size());
    }

    while (! bytes.empty())
    {
        const auto line = bytes.substr (0, bytes.find_first_of ("\r\n"));
        bytes.remove_prefix (line.size());
        bytes.remove_prefix (bytes.starts_with ("\r\n") ? 2 : std::min<size_t> (bytes.size(), 1));
        read (line);
    }
}

std::optional<juce::String> iniText (std::string_view bytes)
{
    if (bytes.find ('\0') != bytes.npos)
        return {};

    // JUCE reads the first character of a range before it looks at its end, which may lie past the file's bytes.
    if (bytes.empty())
        return juce::String();

    // Copied byte for byte, as JUCE holds the names that a folder lists, for the stand-ins to take the stray ones.
    return withStandInsForStrayBytes (
        { juce::CharPointer_UTF8 (bytes.data()), juce::CharPointer_UTF8 (bytes.data() + bytes.size()) });
}

} // namespace quarvel
