#pragma once

#include <juce_core/juce_core.h>

#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Reading juce::var values that came from outside. Each reader gives its fallback for a value that is missing, null,
// NaN or no scalar, reads plus and minus infinity as the ends of its range, and never converts a number that its type
// cannot hold.
namespace quarvel
{

/** Bytes that no UTF-8 character holds, such as those of a file name in another encoding, travel through text as the
    private-use characters U+EF80 to U+EFFF, one for each byte, as some other systems carry them too. Unlike the
    lone surrogates that others use, JSON writes and reads them on every JUCE version. */
constexpr juce::juce_wchar firstByteStandIn = 0xef80, lastByteStandIn = 0xefff;

/** A number, or a text that holds one, "inf" and "nan" included; plus or minus infinity for one beyond reach. Nothing
    for NaN and for anything else. */
std::optional<double> readNumber (const juce::var&);

/** True for NaN, as a number or as text. */
bool isNan (const juce::var&);

double readDouble (const juce::var&, double fallback, double min = std::numeric_limits<double>::lowest(),
                   double max = std::numeric_limits<double>::max());

/** Drops any fraction. */
int readInt (const juce::var&, int fallback, int min = std::numeric_limits<int>::min(),
             int max = std::numeric_limits<int>::max());

bool readBool (const juce::var&, bool fallback);
juce::String readText (const juce::var&, const juce::String& fallback = {});

/** The element of an array; void for an index outside it, and for anything that is no array. */
const juce::var& elementAt (const juce::var& array, int index);

/** True for a JSON object. `juce::var::isObject` is true for arrays too. */
inline bool isRecord (const juce::var& value)
{
    return value.getDynamicObject() != nullptr;
}

juce::var makeRecord (std::initializer_list<juce::NamedValueSet::NamedValue> properties = {});

/** Void for text that is no JSON, or that nests deeply enough to exhaust the parser's stack. A bare NaN or infinity,
    which JSON lacks and other writers give in any case and with either sign (NaN, -nan, inf, +Infinity), is read as
    the text of that word. */
juce::var parseJson (const juce::String&);

/** The same, for a caller that needs to know what was wrong. */
juce::Result parseJson (const juce::String&, juce::var& parsed);

/** The same, but a value nested too deeply is read as null instead of costing the whole document; `cutDeepValues`
    says whether one was. */
juce::Result parseJson (const juce::String&, juce::var& parsed, bool& cutDeepValues);

/** JSON text that any reader takes, as every file and state is written: every character past ASCII and every control
    character escaped as a "u" and four digits (JUCE's writer gives U+0007 as the letter "a", which JSON lacks), and a
    text's stray bytes, which JUCE would write as characters of their own, as their stand-ins. */
juce::String toJson (const juce::var&, bool allOnOneLine = false);

/** JSON text with each control character that is escaped by a letter, U+0007 among them, which JSON lacks, escaped
    as a "u" and four digits instead; what the text stands for is the same. */
std::string withStandardEscapes (std::string_view json);

} // namespace quarvel
