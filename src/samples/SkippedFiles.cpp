#include "samples/SkippedFiles.h"

namespace quarvel
{
namespace
{
constexpr int maxListedFiles = 2;

/** A few names are listed; more are counted, so that the alert stays short. */
juce::String describeGroup (const juce::StringArray& names, const juce::String& plural, const juce::String& reason)
{
    if (names.size() > maxListedFiles)
        return juce::String (names.size()) + " " + plural + " " + reason + ".";

    auto text = "The following " + plural + " " + reason + ":\n\n";

    for (const auto& name : names)
        text << "- " << name << "\n";

    return text;
}
} // namespace

juce::String SkippedFiles::describe (const juce::String& plural) const
{
    const struct
    {
        const juce::StringArray& names;
        juce::String nameOfFiles, reason;
    } groups[] {
        { tooLong, plural, "exceeded the 32-second limit and were skipped" },
        { unreadable, "files", "cannot be read as audio" },
        { leftOut, "files", "were left out, as only WAV, AIFF, MP3 and Ogg Vorbis files are taken" },
    };

    juce::StringArray paragraphs;
    bool endsWithList = false;

    for (const auto& [names, nameOfFiles, reason] : groups)
    {
        if (! names.isEmpty())
        {
            paragraphs.add (describeGroup (names, nameOfFiles, reason).trimEnd());
            endsWithList = names.size() <= maxListedFiles;
        }
    }

    // A list ends with its line break, as it always has when it stood alone.
    return paragraphs.joinIntoString ("\n\n") + (endsWithList ? "\n" : "");
}
} // namespace quarvel
