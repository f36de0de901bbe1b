#pragma once

#include <juce_core/juce_core.h>

#include <string_view>

// The lines of a settings file as text, whatever its bytes. Plain functions; any thread.
namespace quarvel
{

/** Calls `read` with each line of the bytes, which may end in LF, CR LF or CR. The text is UTF-8, or UTF-16 in either
    order when it begins with that byte-order mark, as some editors save. A line that holds the character 0 is no
    setting, and is left out: it costs no other line. A stray byte of another encoding, as earlier versions wrote a
    folder's name, becomes its stand-in and keeps the line. Returns the number of lines left out. */
int forEachIniLine (std::string_view bytes, const std::function<void (const juce::String& line)>& read);

} // namespace quarvel
