#include "samples/SkippedFiles.h"

namespace quarvel
{
namespace
{
constexpr int maxListedFiles = 2;

enum class Noun
{
    plural, // what the caller calls them, as they were taken for audio
    files,
    folders,
};

/** The reasons in the order in which the user reads them. */
constexpr struct
{
    juce::StringArray SkippedFiles::*names;
    Noun noun;
    const char* reason;
} reasons[] {
    { &SkippedFiles::tooLong, Noun::plural, "exceeded the 32-second limit and were skipped" },
    { &SkippedFiles::unreadable, Noun::files, "cannot be read as audio" },
    { &SkippedFiles::leftOut, Noun::files, "were left out, as only WAV, AIFF, MP3 and Ogg Vorbis files are taken" },
    { &SkippedFiles::notAudio, Noun::files, "were left out, as they are not audio files" },
    { &SkippedFiles::emptyFolders, Noun::folders, "were left out, as they hold no audio files" },
    { &SkippedFiles::missing, Noun::files, "were left out, as they no longer exist" },
    { &SkippedFiles::noRoom, Noun::plural, "were left out, as no empty box was left for them" },
    { &SkippedFiles::busy, Noun::plural, "were left out, as other files were still being loaded" },
};

/** A few names are listed; more are counted, so that the alert stays short. */
juce::String describeGroup (const juce::StringArray& names, const juce::String& noun, const juce::String& reason)
{
    if (names.size() > maxListedFiles)
        return juce::String (names.size()) + " " + noun + " " + reason + ".";

    auto text = "The following " + noun + " " + reason + ":\n\n";

    for (const auto& name : names)
        text << "- " << name << "\n";

    return text;
}
} // namespace

bool SkippedFiles::isEmpty() const
{
    return std::ranges::all_of (reasons, [this] (const auto& reason) { return (this->*reason.names).isEmpty(); });
}

void SkippedFiles::add (const SkippedFiles& other)
{
    for (const auto& reason : reasons)
        (this->*reason.names).addArray (other.*reason.names);
}

juce::String SkippedFiles::describe (const juce::String& plural) const
{
    juce::StringArray paragraphs;
    bool endsWithList = false;

    for (const auto& [member, noun, reason] : reasons)
    {
        if (const auto& names = this->*member; ! names.isEmpty())
        {
            const auto nounText = noun == Noun::plural ? plural : noun == Noun::files ? "files" : "folders";
            paragraphs.add (describeGroup (names, nounText, reason).trimEnd());
            endsWithList = names.size() <= maxListedFiles;
        }
    }

    // A list ends with its line break, as it always has when it stood alone.
    return paragraphs.joinIntoString ("\n\n") + (endsWithList ? "\n" : "");
}
} // namespace quarvel
