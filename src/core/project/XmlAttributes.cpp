#include "core/project/XmlAttributes.h"

#include "core/files/StoredPaths.h"

#include <charconv>

namespace quarvel
{
namespace
{
constexpr std::string_view whitespace = " \t\r\n";

/** U+E001 to U+E01F stand for the control characters U+0001 to U+001F. */
constexpr juce::juce_wchar controlStandIns = 0xe000;
constexpr juce::juce_wchar firstPrintable = 0x20;

bool isForbiddenInXml (juce::juce_wchar character)
{
    return character < firstPrintable && character != '\t' && character != '\n' && character != '\r';
}

/** The text unchanged unless `map` changes a character, which in a project's large data attribute it never does. */
template <typename Map>
juce::String mapCharacters (const juce::String& text, Map map)
{
    // Looks before building: an unchanged text is returned as it is, which shares its storage
    // instead of copying a large value.
    const auto changes = [&]
    {
        for (const auto character : text)
            if (map (character) != character)
                return true;

        return false;
    };

    if (! changes())
        return text;

    juce::MemoryOutputStream mapped (text.getNumBytesAsUTF8());

    for (const auto character : text)
        mapped.appendUTF8Char (map (character));

    return mapped.toUTF8();
}

/** The character that a reference such as "amp", "#10" or "#x41" stands for. The character 0 stands for nothing. */
std::optional<juce::juce_wchar> resolveReference (std::string_view name)
{
    constexpr std::pair<std::string_view, char> entities[] {
        { "amp", '&' }, { "quot", '"' }, { "apos", '\'' }, { "lt", '<' }, { "gt", '>' }
    };

    for (const auto& [entity, character] : entities)
        if (name == entity)
            return character;

    if (! name.starts_with ('#'))
        return {};

    const auto hexadecimal = name.starts_with ("#x");
    name.remove_prefix (hexadecimal ? 2 : 1);

    std::uint32_t code = 0;
    // "#x41" and "#65" both give 65, the letter A. The whole name must be digits, so "#", "#12z"
    // and a number that overflows are refused, as is anything beyond the last Unicode character.
    const auto [end, error] = std::from_chars (name.data(), name.data() + name.size(), code, hexadecimal ? 16 : 10);

    if (error != std::errc() || end != name.data() + name.size() || code > 0x10ffff)
        return {};

    return static_cast<juce::juce_wchar> (code);
}

juce::String restoreControlCharacters (const juce::String& text)
{
    const auto restore = [] (juce::juce_wchar character)
    {
        // U+E001 gives 1 and is turned back. U+E009 would give a tab, which is never moved, so it
        // stays. Below U+E000 the difference is negative or, if the type is unsigned, huge; the
        // two tests together refuse both.
        const auto control = character - controlStandIns;
        return control > 0 && isForbiddenInXml (control) ? control : character;
    };

    return mapCharacters (text, restore);
}

std::optional<juce::String> unescape (std::string_view escaped)
{
    juce::MemoryOutputStream text (escaped.size());

    // For "a&amp;b" this writes "a" and "&" and leaves "b" for the write after the loop. Resolved
    // characters are not scanned again, so "&amp;lt;" ends as "&lt;".
    for (auto ampersand = escaped.find ('&'); ampersand != escaped.npos; ampersand = escaped.find ('&'))
    {
        const auto semicolon = escaped.find (';', ampersand);
        const auto character = semicolon == escaped.npos
                                   ? std::nullopt
                                   : resolveReference (escaped.substr (ampersand + 1, semicolon - ampersand - 1));
        // One bad reference refuses the value, and with it the whole tag.
        if (! character)
            return {};

        text.write (escaped.data(), ampersand);

        // No text can hold it, and one such reference must not cost the whole project.
        if (*character != 0)
            text.appendUTF8Char (*character);

        escaped.remove_prefix (semicolon + 1);
    }

    text.write (escaped.data(), escaped.size());
    return restoreControlCharacters (text.toUTF8());
}

class TagReader
{
public:
    explicit TagReader (std::string_view document) : rest (document) {}

    std::optional<XmlAttributes> readRoot()
    {
        while (skipMarkup ("<?", "?>") || skipMarkup ("<!--", "-->"))
        {
        }

        // "!" and "/" end a name before it starts, so a document type declaration or a closing tag
        // is refused here.
        if (! take ("<") || takeName().empty())
            return {};

        XmlAttributes attributes;

        while (! take ("/>") && ! take (">"))
        {
            const auto name = takeName();
            const auto value = ! name.empty() && take ("=") ? takeQuoted() : std::nullopt;

            if (! value)
                return {};

            // A repeated attribute keeps its last value.
            attributes[juce::String::fromUTF8 (name.data(), static_cast<int> (name.size()))] = *value;
        }

        return attributes;
    }

private:
    // `end` may be npos, when a search found nothing. Everything left is then taken, and the
    // caller's next `take` fails on the empty rest.
    std::string_view takeUntil (size_t end)
    {
        const auto taken = rest.substr (0, end);
        rest.remove_prefix (taken.size());
        return taken;
    }

    bool take (std::string_view token)
    {
        // The whitespace is gone even when the token does not match. `readRoot` relies on this:
        // its two failed tests for the tag's end leave `takeName` at the start of the next name.
        takeUntil (rest.find_first_not_of (whitespace));
        return rest.starts_with (token) && ! takeUntil (token.size()).empty();
    }

    bool skipMarkup (std::string_view open, std::string_view close)
    {
        if (! take (open))
            return false;

        takeUntil (rest.find (close));
        return take (close);
    }

    std::string_view takeName() { return takeUntil (rest.find_first_of (" \t\r\n=/<>!\"'")); }

    std::optional<juce::String> takeQuoted()
    {
        for (const auto* quote : { "\"", "'" })
        {
            if (take (quote))
            {
                // Starts right behind the opening quote, so whitespace at the start of a value is
                // kept.
                const auto escaped = takeUntil (rest.find (quote));
                return take (quote) ? unescape (escaped) : std::nullopt;
            }
        }

        return {};
    }

    std::string_view rest;
};
} // namespace

juce::String toXmlText (const juce::String& text)
{
    // Stray bytes first: a text that is rebuilt character by character loses them.
    return mapCharacters (withStandInsForStrayBytes (text), [] (juce::juce_wchar character)
                          { return isForbiddenInXml (character) ? controlStandIns + character : character; });
}

std::optional<XmlAttributes> readRootAttributes (const juce::String& document)
{
    // The reader only views the document's bytes, while the attributes it returns are copies.
    return TagReader (document.toRawUTF8()).readRoot();
}

} // namespace quarvel
