#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// A project file is a ZIP archive whose one entry holds the project's text, followed by a signature of 20 digits.
// Any thread but the audio thread.
namespace quarvel
{

/** Part of the file format, and no secret: the signature shows damage, not authorship. Changing this text would make
    every existing project look corrupted. */
inline constexpr const char* projectSignatureKey = "QUARVEL/project/pads8";

juce::String computeFileSignature (const juce::String& key, const juce::String& text);
bool verifyFileSignature (const juce::String& key, const juce::String& content);
void stripProjectTrailer (juce::String& content);

struct ProjectFileContent
{
    juce::String text; ///< without the signature
    bool signatureMatches = false;
};

/** Nothing for a file that is missing, is no regular file, is too large, is no archive, lacks the entry or has one too
    large to be a project. Where the file itself was refused, `reason` says why and names it. */
std::optional<ProjectFileContent> readProjectFile (const juce::File&, juce::String* reason = nullptr);

/** A failure leaves the file as it was. */
juce::Result writeProjectFile (const juce::File&, const juce::String& text);

} // namespace quarvel
