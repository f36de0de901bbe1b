#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <optional>
#include <string_view>

// The lines of a settings file as text, whatever its bytes. Plain functions; any thread.
namespace quarvel
{

/** Calls `read` with the bytes of each line, which may end in LF, CR LF or CR. The text is UTF-8, or UTF-16 in either
    order when it begins with that byte-order mark, as some editors save, which reaches `read` as UTF-8. A line may
    still hold the character 0, and stray bytes of another encoding: `iniText` reads it. */
void forEachIniLine (std::string_view bytes, const std::function<void (std::string_view line)>& read);

/** The text of a line or a part of one. A stray byte of another encoding, as earlier versions wrote a folder's name,
    becomes its stand-in and keeps the text. Nothing when it holds the character 0, which no text can hold: what holds
    one is no setting, and is left out. */
std::optional<juce::String> iniText (std::string_view bytes);

} // namespace quarvel
