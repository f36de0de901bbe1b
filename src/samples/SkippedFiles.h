#pragma once

#include <juce_core/juce_core.h>

namespace quarvel
{
/** Tells the user which files were too long to open. They are called what `plural` says, such as "loops". */
inline juce::String describeSkippedFiles (const juce::StringArray& names, const juce::String& plural)
{
    constexpr int maxListedFiles = 2;
    const auto reason = " " + plural + " exceeded the 32-second limit and were skipped";

    if (names.size() > maxListedFiles)
        return juce::String (names.size()) + reason + ".";

    auto text = "The following" + reason + ":\n\n";

    for (const auto& name : names)
        text << "- " << name << "\n";

    return text;
}
} // namespace quarvel
