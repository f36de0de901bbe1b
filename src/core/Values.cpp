#include "core/Values.h"

#include "assets/JuceCompat.h"
#include "core/files/StoredPaths.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <unordered_set>

namespace quarvel
{
namespace
{
constexpr int maxJsonDepth = 64;
constexpr size_t maxJsonKeys = 4096;

bool isScalar (const juce::var& value)
{
    return value.isInt() || value.isInt64() || value.isDouble() || value.isBool() || value.isString();
}

bool isDigit (char c)
{
    return c >= '0' && c <= '9';
}

bool opens (char c)
{
    return c == '[' || c == '{';
}

int depthChange (char c)
{
    return opens (c) - (c == ']' || c == '}');
}

std::string_view takeWhile (std::string_view& text, std::string_view characters)
{
    const auto taken = text.substr (0, text.find_first_not_of (characters));
    text.remove_prefix (taken.size());
    return taken;
}

/** Takes a number off the front. False when its whole part or its exponent would overflow JUCE's integers. */
bool takeNumber (std::string_view& text)
{
    constexpr std::string_view digits = "0123456789";
    constexpr size_t maxWholeDigits = 18, maxExponentDigits = 4;

    const auto whole = takeWhile (text, digits);
    takeWhile (text, ".0123456789");

    if (! takeWhile (text, "eE").empty())
        takeWhile (text, "+-");

    return whole.size() <= maxWholeDigits && takeWhile (text, digits).size() <= maxExponentDigits;
}

/** Takes a text in quotes off the front, and returns what is between them. */
std::string_view takeQuoted (std::string_view& json)
{
    size_t end = 1;

    while (end < json.size() && json[end] != json.front())
        end += json[end] == '\\' ? 2 : 1;

    const auto quoted = json.substr (1, end - 1);
    json.remove_prefix (std::min (end + 1, json.size()));
    return quoted;
}

/** JUCE's parser recurses without limit, overflows on long numbers, reads past a final minus sign, and takes quadratic
    time over many different keys. */
bool isSafeToParse (std::string_view json)
{
    std::unordered_set<std::string_view> keys;
    std::string_view lastText;
    int depth = 0;

    while (! json.empty())
    {
        const auto c = json.front();

        if (c == '"' || c == '\'')
        {
            lastText = takeQuoted (json);
        }
        else if (isDigit (c))
        {
            if (! takeNumber (json))
                return false;
        }
        else
        {
            json.remove_prefix (1);
            depth += depthChange (c);

            if (c == ':')
                keys.insert (lastText);

            if (depth > maxJsonDepth || keys.size() > maxJsonKeys || (c == ':' && lastText.empty())
                || (c == '-' && (json.empty() || ! isDigit (json.front()))))
                return false;
        }
    }

    return true;
}

/** Far beyond any value that a field allows, and still read back as a finite number. */
constexpr double largestNumber = 1e300;

/** A number without its sign that has too many digits to be read safely, as the nearest one that can be. */
double nearestNumber (std::string_view number)
{
    double value = 0.0;

    if (const auto [end, error] = std::from_chars (number.data(), number.data() + number.size(), value);
        error == std::errc::result_out_of_range)
    {
        const auto exponent = number.find_first_of ("eE");
        const auto isTiny = exponent != number.npos && number.substr (exponent + 1).starts_with ('-');
        value = isTiny ? 0.0 : largestNumber;
    }

    return std::min (value, largestNumber);
}

/** The text's number when it has too many digits to be read safely; nothing when it has none of that kind. */
std::optional<double> readLongNumber (const juce::String& text)
{
    const auto trimmed = text.trimStart();
    std::string_view rest = trimmed.toRawUTF8();
    const auto sign = takeWhile (rest, "+-");
    const auto number = rest;

    if (takeNumber (rest) || sign.size() > 1)
        return {};

    const auto nearest = nearestNumber (number.substr (0, number.size() - rest.size()));
    return sign == "-" ? -nearest : nearest;
}

/** Takes an array or an object off the front, with all that it holds. */
void takeNested (std::string_view& json)
{
    for (int depth = 0; ! json.empty();)
    {
        if (const auto c = json.front(); c == '"' || c == '\'')
        {
            takeQuoted (json);
        }
        else
        {
            json.remove_prefix (1);

            if ((depth += depthChange (c)) == 0)
                return;
        }
    }
}

/** The words for infinity and NaN, in any case and with a sign, which JUCE's text reader reads differently on each
    version; nothing for any other text. */
std::optional<double> readNonFinite (const juce::String& text)
{
    auto word = text.trim().toLowerCase();
    const auto isNegative = word.startsWithChar ('-');

    if (isNegative || word.startsWithChar ('+'))
        word = word.substring (1);

    if (word == "nan")
        return std::numeric_limits<double>::quiet_NaN();

    if (word == "inf" || word == "infinity")
        return isNegative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();

    return {};
}

/** The number that a text holds, with white space around it and a sign; nothing for a text that holds anything else,
    where JUCE would read as much of a number as the text begins with, or 0. */
std::optional<double> readNumberText (const juce::String& text)
{
    const auto trimmed = text.trim();
    std::string_view number (trimmed.toRawUTF8());

    // from_chars takes a minus sign but no plus sign.
    if (number.starts_with ('+') && ! number.starts_with ("+-"))
        number.remove_prefix (1);

    double value = 0.0;
    const auto [end, error] = std::from_chars (number.data(), number.data() + number.size(), value);

    if (end != number.data() + number.size() || number.empty())
        return {};

    if (error == std::errc::result_out_of_range)
    {
        const auto isNegative = number.starts_with ('-');
        const auto nearest = nearestNumber (number.substr (isNegative ? 1 : 0));
        return isNegative ? -nearest : nearest;
    }

    return error == std::errc() ? std::optional (value) : std::nullopt;
}

/** The same text with every number that JUCE's parser would overflow on written as the nearest one that it reads. With
    `cut`, every value nested too deeply is written as null, and `cut` says whether there was one. */
std::string withReadableNumbers (std::string_view json, bool* cut)
{
    std::string mended;
    mended.reserve (json.size());
    int depth = 0;

    while (! json.empty())
    {
        const auto before = json;
        const auto c = json.front();
        auto fits = true;

        if (c == '"' || c == '\'')
        {
            takeQuoted (json);
        }
        else if (isDigit (c))
        {
            fits = takeNumber (json);
        }
        else if (opens (c) && cut != nullptr && depth == maxJsonDepth)
        {
            takeNested (json);
            mended.append ("null");
            *cut = true;
            continue;
        }
        else
        {
            json.remove_prefix (1);
            depth += depthChange (c);
        }

        const auto token = before.substr (0, before.size() - json.size());

        if (fits)
        {
            mended.append (token);
            continue;
        }

        std::array<char, 32> digits {};
        const auto written = std::to_chars (digits.data(), digits.data() + digits.size(), nearestNumber (token),
                                            std::chars_format::scientific);
        mended.append (digits.data(), written.ptr);
    }

    return mended;
}

constexpr size_t unicodeEscapeLength = 6;
constexpr int firstHighSurrogate = 0xd800, firstLowSurrogate = 0xdc00, surrogateBits = 10;
constexpr juce::juce_wchar replacementCharacter = 0xfffd;
constexpr std::string_view nullEscape = "\\u0000";

/** The bits that a surrogate's escape at the start of the text carries, if it is one of the kind that begins there. */
std::optional<int> readSurrogate (std::string_view text, int firstOfKind)
{
    if (text.size() < unicodeEscapeLength || ! text.starts_with ("\\u"))
        return {};

    int unit = 0;
    std::from_chars (text.data() + 2, text.data() + unicodeEscapeLength, unit, 16);

    const auto bits = unit - firstOfKind;
    return juce::isPositiveAndBelow (bits, 1 << surrogateBits) ? std::optional (bits) : std::nullopt;
}

/** JUCE 7 writes a character such as an emoji as two escapes, but reads them back as two characters. A box would
    lose its file over one in the path, so the parser is given the character itself. Half a pair on its own, which
    JUCE 7 keeps as it stands and JUCE 8 refuses with the whole document, becomes U+FFFD. The escape of the character
    0, which no text can hold and over which JUCE refuses the whole document, is dropped. */
juce::String mendEscapes (std::string_view json)
{
    juce::MemoryOutputStream joined (json.size());

    const auto copy = [&] (size_t length)
    {
        const auto part = json.substr (0, length);
        joined.write (part.data(), part.size());
        json.remove_prefix (part.size());
    };

    for (copy (json.find ('\\')); ! json.empty(); copy (json.find ('\\')))
    {
        const auto high = readSurrogate (json, firstHighSurrogate);
        const auto low = high ? readSurrogate (json.substr (unicodeEscapeLength), firstLowSurrogate) : std::nullopt;

        if (low)
        {
            joined.appendUTF8Char (static_cast<juce::juce_wchar> (0x10000 + (*high << surrogateBits) + *low));
            json.remove_prefix (2 * unicodeEscapeLength);
        }
        else if (high || readSurrogate (json, firstLowSurrogate))
        {
            joined.appendUTF8Char (replacementCharacter);
            json.remove_prefix (unicodeEscapeLength);
        }
        else if (json.starts_with (nullEscape))
        {
            json.remove_prefix (nullEscape.size());
        }
        else
        {
            copy (2); // What is escaped may be another backslash.
        }
    }

    return joined.toUTF8();
}

constexpr std::string_view jsonWhiteSpace = " \t\n\r\v\f", endsOfWord = ",]} \t\n\r\v\f";

bool equalsIgnoringCase (std::string_view text, std::string_view lowerCase)
{
    return std::ranges::equal (text, lowerCase, [] (char c, char lower) { return (c | 0x20) == lower; });
}

/** The length of the bare word for NaN or infinity that the text begins with, as other writers give them: in any
    case and with either sign, such as NaN, -nan, inf and +Infinity. 0 when it begins with no such whole word. */
size_t nonFiniteWordLength (std::string_view json)
{
    const auto sign = json.starts_with ('-') || json.starts_with ('+') ? size_t (1) : size_t (0);
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const auto word = json.substr (sign, std::min (json.find_first_not_of (letters, sign), json.size()) - sign);
    const auto isWhole =
        sign + word.size() == json.size() || endsOfWord.find (json[sign + word.size()]) != endsOfWord.npos;
    const auto isNonFinite =
        equalsIgnoringCase (word, "nan") || equalsIgnoringCase (word, "inf") || equalsIgnoringCase (word, "infinity");

    return isWhole && isNonFinite ? sign + word.size() : 0;
}

/** Whether the text holds "nan" or "inf" in any case anywhere, which a text without NaN or infinity seldom does. */
bool mayHoldNonFiniteWords (std::string_view json)
{
    const auto holds = [json] (std::string_view lowerCase) {
        return ! std::ranges::search (json, lowerCase, [] (char c, char lower) { return (c | 0x20) == lower; }).empty();
    };

    return holds ("nan") || holds ("inf");
}

/** The text with every bare NaN or infinity value in quotes; nothing when it has none. Some writers give them bare,
    and JUCE's parser refuses them with the whole document; the readers of numbers take the quoted words as they take
    any text that holds them. Keys, and texts that hold the words, stay as they are. */
std::optional<std::string> withQuotedNonFiniteWords (std::string_view json)
{
    if (! mayHoldNonFiniteWords (json))
        return {};

    std::string quoted;
    quoted.reserve (json.size() + 16);
    std::string open; // the brackets and braces around this point
    auto atValue = true, changed = false;

    while (! json.empty())
    {
        if (const auto length = atValue ? nonFiniteWordLength (json) : 0; length > 0)
        {
            quoted.append ("\"").append (json.substr (0, length)).append ("\"");
            json.remove_prefix (length);
            atValue = false;
            changed = true;
            continue;
        }

        const auto before = json;
        const auto c = json.front();

        if (c == '"' || c == '\'')
            takeQuoted (json);
        else
            json.remove_prefix (1);

        quoted.append (before.substr (0, before.size() - json.size()));

        if (opens (c))
            open.push_back (c);
        else if (depthChange (c) < 0 && ! open.empty())
            open.pop_back();

        if (jsonWhiteSpace.find (c) == jsonWhiteSpace.npos)
            atValue = c == ':' || c == '[' || (c == ',' && open.ends_with ('['));
    }

    return changed ? std::optional (std::move (quoted)) : std::nullopt;
}

/** Whether any text that the value holds holds a stray byte. */
bool holdsStrayBytesInTexts (const juce::var& value)
{
    if (value.isString())
        return holdsStrayBytes (value.toString());

    if (const auto* elements = value.getArray())
        return std::ranges::any_of (*elements, holdsStrayBytesInTexts);

    if (auto* object = value.getDynamicObject())
        return std::ranges::any_of (object->getProperties(),
                                    [] (const auto& property) { return holdsStrayBytesInTexts (property.value); });

    return false;
}

/** Gives every text of a value of its own stand-ins for its stray bytes. */
void putStandInsInTexts (juce::var& value)
{
    if (value.isString())
        value = withStandInsForStrayBytes (value.toString());
    else if (auto* elements = value.getArray())
        std::ranges::for_each (*elements, putStandInsInTexts);
    else if (auto* object = value.getDynamicObject())
        for (int index = 0; index < object->getProperties().size(); ++index)
            putStandInsInTexts (*object->getProperties().getVarPointerAt (index));
}

juce::Result parseJsonCutting (const juce::String& text, juce::var& parsed, bool* cut)
{
    const auto worded = withQuotedNonFiniteWords (text.toRawUTF8());
    const std::string_view json = worded ? std::string_view (*worded) : std::string_view (text.toRawUTF8());

    // A single number out of reach would otherwise cost the whole document.
    const auto mended = isSafeToParse (json) ? std::string() : withReadableNumbers (json, cut);
    const auto safe = mended.empty() ? json : std::string_view (mended);

    return isSafeToParse (safe) ? juce::JSON::parse (mendEscapes (safe), parsed)
                                : juce::Result::fail ("Malformed, or nested too deeply");
}
} // namespace

std::optional<double> readNumber (const juce::var& value)
{
    if (value.isString())
    {
        if (const auto number = readLongNumber (value.toString()))
            return number;

        if (const auto word = readNonFinite (value.toString()))
            return std::isnan (*word) ? std::nullopt : word;

        return readNumberText (value.toString());
    }

    if (isScalar (value))
        if (const auto number = static_cast<double> (value); ! std::isnan (number))
            return number;

    return {};
}

bool isNan (const juce::var& value)
{
    if (value.isString())
        return std::isnan (readNonFinite (value.toString()).value_or (0.0));

    return value.isDouble() && std::isnan (static_cast<double> (value));
}

double readDouble (const juce::var& value, double fallback, double min, double max)
{
    const auto number = readNumber (value);
    return number ? std::clamp (*number, min, max) : fallback;
}

int readInt (const juce::var& value, int fallback, int min, int max)
{
    return static_cast<int> (readDouble (value, fallback, min, max));
}

bool readBool (const juce::var& value, bool fallback)
{
    for (const auto flag : { false, true })
        if (value.isString() && value.toString().trim().equalsIgnoreCase (flag ? "true" : "false"))
            return flag;

    const auto number = readNumber (value);
    return number ? *number != 0.0 : fallback;
}

juce::String readText (const juce::var& value, const juce::String& fallback)
{
    return isScalar (value) ? value.toString() : fallback;
}

const juce::var& elementAt (const juce::var& array, int index)
{
    static const juce::var none;
    const auto* elements = array.getArray();

    return elements != nullptr && juce::isPositiveAndBelow (index, elements->size()) ? elements->getReference (index)
                                                                                     : none;
}

juce::var makeRecord (std::initializer_list<juce::NamedValueSet::NamedValue> properties)
{
    auto* record = new juce::DynamicObject();

    for (const auto& property : properties)
        record->setProperty (property.name, property.value);

    return record;
}

juce::var parseJson (const juce::String& text)
{
    juce::var parsed;
    return parseJson (text, parsed).wasOk() ? parsed : juce::var();
}

juce::Result parseJson (const juce::String& text, juce::var& parsed)
{
    return parseJsonCutting (text, parsed, nullptr);
}

juce::Result parseJson (const juce::String& text, juce::var& parsed, bool& cutDeepValues)
{
    cutDeepValues = false;
    return parseJsonCutting (text, parsed, &cutDeepValues);
}

juce::String toJson (const juce::var& value, bool allOnOneLine)
{
    // A copy only for the rare value that needs one: the whole box model goes through here on every save.
    auto mended = holdsStrayBytesInTexts (value) ? value.clone() : juce::var();

    if (! mended.isVoid())
        putStandInsInTexts (mended);

    const auto json = juceJson (mended.isVoid() ? value : mended, allOnOneLine);
    const std::string_view written (json.toRawUTF8());

    return written.find ('\\') == written.npos ? json : juce::String (withStandardEscapes (written));
}

std::string withStandardEscapes (std::string_view json)
{
    // The control characters that a letter after a backslash stands for; JSON lacks the first.
    constexpr std::pair<char, char> shortEscapes[] {
        { 'a', '\a' }, { 'b', '\b' }, { 'f', '\f' }, { 'n', '\n' }, { 'r', '\r' }, { 't', '\t' },
    };

    std::string mended;
    mended.reserve (json.size() + 16);

    // One character at a time: GCC 14 takes a search of the view for a read past its end.
    for (std::size_t i = 0; i < json.size(); ++i)
    {
        if (json[i] != '\\' || i + 1 == json.size())
        {
            mended.push_back (json[i]);
            continue;
        }

        const auto escaped = json[++i];
        const auto* shortEscape = std::ranges::find (shortEscapes, escaped, &std::pair<char, char>::first);

        if (shortEscape == std::end (shortEscapes))
        {
            mended.append ({ '\\', escaped }); // another backslash, a quote, or a character's number
        }
        else
        {
            std::array<char, unicodeEscapeLength + 1> digits {};
            std::snprintf (digits.data(), digits.size(), "\\u%04x", static_cast<unsigned> (shortEscape->second));
            mended.append (digits.data(), unicodeEscapeLength);
        }
    }

    return mended;
}

} // namespace quarvel
