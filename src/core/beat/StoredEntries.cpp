/*
 * Cuts JSON text into the byte ranges of its members and elements, and tells whether parsing such
 * a range would lose something. The scanning helpers take a view by reference and cut what they
 * have read off its front, so the text of a value is the difference between the view before and
 * after. topLevelMembers and listElements are built on them and return views into the caller's
 * bytes, which must outlive the results. holdsAKeyTwice and whyTextIsNotKept examine one text,
 * nested levels included, without building a tree of values.
 */
#include "core/beat/StoredEntries.h"

#include "core/files/StoredPaths.h"

#include <charconv>
#include <unordered_set>

namespace quarvel
{
namespace
{
// The parser is given a space for a character 0, which it would take as the end of the text.
constexpr std::string_view whiteSpace { " \t\n\r\v\f\0", 7 }, endsOfScalar { " \t\n\r\v\f\0,]}", 10 };
constexpr size_t escapeDigits = 4;
constexpr int firstHighSurrogate = 0xd800, firstLowSurrogate = 0xdc00, surrogateRange = 0x400;

void skipWhiteSpace (std::string_view& json)
{
    // With nothing but white space left, the search gives npos, and taking the smaller number
    // removes the whole view instead of running past its end.
    json.remove_prefix (std::min (json.find_first_not_of (whiteSpace), json.size()));
}

bool take (std::string_view& json, char c)
{
    skipWhiteSpace (json);

    if (! json.starts_with (c))
        return false;

    json.remove_prefix (1);
    return true;
}

/** Takes a quoted text off the front, quotes included. False when it does not end. */
bool skipQuoted (std::string_view& json)
{
    // A backslash and the character after it are stepped over as a pair, so an escaped quote does
    // not end the text. A quote of the other kind does not end it either.
    for (size_t end = 1; end < json.size(); end += json[end] == '\\' ? 2 : 1)
        if (json[end] == json.front())
        {
            json.remove_prefix (end + 1);
            return true;
        }

    return false;
}

/** Takes one value off the front, after any white space, and returns its text. Nested values are walked without
    recursion, so that no depth exhausts the stack. */
std::optional<std::string_view> takeValue (std::string_view& json)
{
    skipWhiteSpace (json);
    const auto start = json;
    const auto taken = [&] { return start.substr (0, start.size() - json.size()); };

    if (json.starts_with ('"') || json.starts_with ('\''))
        return skipQuoted (json) ? std::optional (taken()) : std::nullopt;

    if (! json.starts_with ('[') && ! json.starts_with ('{'))
    {
        // A number or word is not checked, just cut at the next white space, comma or closing
        // bracket. An empty cut, as before the comma in [,1], is a failure.
        json.remove_prefix (std::min (json.find_first_of (endsOfScalar), json.size()));
        return taken().empty() ? std::nullopt : std::optional (taken());
    }

    for (int depth = 0; ! json.empty();)
    {
        const auto c = json.front();

        if (c == '"' || c == '\'')
        {
            if (! skipQuoted (json))
                return {};

            continue;
        }

        depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        json.remove_prefix (1);

        // The first character is an opening bracket, so the depth is 1 after it and 0 marks its
        // end: [1,[2]] goes through 1, 2, 1, 0.
        if (depth == 0)
            return taken();
    }

    return {};
}

std::optional<int> escapedUnit (std::string_view text)
{
    int unit = 0;

    if (text.size() < 2 + escapeDigits || ! text.starts_with ("\\u"))
        return {};

    const auto* digits = text.data() + 2;
    const auto [end, error] = std::from_chars (digits, digits + escapeDigits, unit, 16);
    // from_chars stops at the first character that is no hex digit, so the end is compared as
    // well: in 00g1 it reads 00 without an error, yet that is no escape.
    return error == std::errc() && end == digits + escapeDigits ? std::optional (unit) : std::nullopt;
}

bool isSurrogate (int unit, int first)
{
    return unit >= first && unit < first + surrogateRange;
}
} // namespace

std::optional<std::vector<StoredMember>> topLevelMembers (std::string_view json)
{
    std::vector<StoredMember> members;

    if (! take (json, '{'))
        return {};

    // JUCE's parser accepts a comma before the closing brace.
    do
    {
        if (take (json, '}'))
            return members;

        skipWhiteSpace (json);
        const auto start = json;
        auto rest = json;

        if (! json.starts_with ('"') || ! skipQuoted (rest))
            return {};

        // The view in rest begins after the closing quote, so for "id" the difference is 4, and
        // the key is the 2 characters between the quotes.
        const auto key = json.substr (1, json.size() - rest.size() - 2);
        json = rest;
        const auto value = take (json, ':') ? takeValue (json) : std::nullopt;

        if (! value)
            return {};

        members.push_back ({ .key = key, .value = *value, .text = start.substr (0, start.size() - json.size()) });
    } while (take (json, ','));

    return take (json, '}') ? std::optional (members) : std::nullopt;
}

std::optional<std::vector<std::string_view>> listElements (std::string_view list)
{
    std::vector<std::string_view> elements;

    if (! take (list, '['))
        return {};

    // JUCE's parser accepts a comma before the closing bracket.
    do
    {
        if (take (list, ']'))
            return elements;

        const auto element = takeValue (list);

        if (! element)
            return {};

        elements.push_back (*element);
    } while (take (list, ','));

    return take (list, ']') ? std::optional (elements) : std::nullopt;
}

bool holdsAKeyTwice (std::string_view json)
{
    // The keys met so far in each object or list around this point; only an object's are ever filled.
    std::vector<std::unordered_set<std::string_view>> open;

    while (! json.empty())
    {
        const auto c = json.front();

        if (c == '"' || c == '\'')
        {
            const auto start = json;

            if (! skipQuoted (json))
                return false;

            const auto text = start.substr (1, start.size() - json.size() - 2);

            if (take (json, ':') && ! open.empty())
            {
                // The set belongs to the innermost object alone, so {"a":{"a":1}} holds no key
                // twice, while {"a":1,"a":2} does.
                if (! open.back().insert (text).second)
                    return true;
            }

            continue;
        }

        if (c == '{' || c == '[')
            open.emplace_back();
        else if ((c == '}' || c == ']') && ! open.empty())
            open.pop_back();

        json.remove_prefix (1);
    }

    return false;
}

const char* whyTextIsNotKept (std::string_view json)
{
    if (json.find ('\0') != json.npos)
        return "holds the character 0";

    const juce::String text (juce::CharPointer_UTF8 (json.data()), juce::CharPointer_UTF8 (json.data() + json.size()));

    // Each stray byte becomes a stand-in of three.
    if (withStandInsForStrayBytes (text).getNumBytesAsUTF8() != json.size())
        return "holds bytes that are no UTF-8 text";

    // Searching on from at + 2 passes over the escaped character, so that the second of two
    // backslashes is not taken for the start of an escape.
    for (auto at = json.find ('\\'); at != json.npos; at = json.find ('\\', at + 2))
    {
        const auto unit = escapedUnit (json.substr (at));

        if (! unit)
            continue;

        if (*unit == 0)
            return "holds the character 0";

        if (isSurrogate (*unit, firstHighSurrogate))
        {
            // escapedUnit has found six characters here, so this start is at most the size of the
            // text, where substr gives an empty view and does not throw.
            const auto next = escapedUnit (json.substr (at + 2 + escapeDigits));

            if (! next || ! isSurrogate (*next, firstLowSurrogate))
                return "holds half of a character";

            at += 2 + escapeDigits;
        }
        else if (isSurrogate (*unit, firstLowSurrogate))
        {
            return "holds half of a character";
        }
    }

    return "";
}

} // namespace quarvel
