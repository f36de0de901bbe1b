#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The entries of a JSON file's top-level lists as the bytes that hold them, for entries that go back into the file as
// they came: JUCE's values cannot carry the character 0 or bytes that are no UTF-8, and write numbers and layout in a
// way of their own. Plain functions over the file's bytes; any thread.
namespace quarvel
{

/** The text of each element of the list that the top-level object holds under `key`, the last such key if there are
    several. An empty list when there is no such key. Nothing when the key's value is no list, or when the text is
    laid out in a way this cannot follow; the caller then has only what the parser gave. */
std::optional<std::vector<std::string_view>> listElements (std::string_view json, std::string_view key);

/** Why a parsed JSON text would not give its bytes back: a byte that is no UTF-8, a character 0 (escaped or not), or
    half of a surrogate pair. Empty when it would, apart from layout and numbers. */
const char* whyTextIsNotKept (std::string_view json);

} // namespace quarvel
