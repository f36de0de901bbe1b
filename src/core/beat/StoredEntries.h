#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The entries of a JSON file's top-level lists as the bytes that hold them, for entries that go back into the file as
// they came: JUCE's values cannot carry the character 0 or bytes that are no UTF-8, and write numbers and layout in a
// way of their own. Plain functions over the file's bytes; any thread.
namespace quarvel
{

/** A member of the top-level object, as the file holds it. */
struct StoredMember
{
    std::string_view key;   ///< what stands between its quotes, escapes as they are
    std::string_view value; ///< the value's text
    std::string_view text;  ///< the whole member, from the key's first quote to the end of its value
};

/** Every member of the top-level object, in the file's order, a key that is there twice included. Nothing when the text
    is no object, or is laid out in a way this cannot follow. */
std::optional<std::vector<StoredMember>> topLevelMembers (std::string_view json);

/** The text of each element of a list; nothing when the text is no list, or is laid out in a way this cannot follow. */
std::optional<std::vector<std::string_view>> listElements (std::string_view list);

/** Whether an object anywhere in the text holds one key twice, of which a parser keeps only the last. */
bool holdsAKeyTwice (std::string_view json);

/** Why a parsed JSON text would not give its bytes back: a byte that is no UTF-8, a character 0 (escaped or not), or
    half of a surrogate pair. Empty when it would, apart from layout and numbers. */
const char* whyTextIsNotKept (std::string_view json);

} // namespace quarvel
