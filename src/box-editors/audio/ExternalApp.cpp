/*
 * Checks a file by name and by opening it as audio, then starts the system's application for it.
 * On Linux and BSD the started launcher is kept, so that checkForFailure() can be polled for its
 * exit code later.
 */
#include "box-editors/audio/ExternalApp.h"

#include "samples/audio/AudioFiles.h"
#include "samples/metadata/MetadataWriter.h"

namespace quarvel
{

bool ExternalApp::open (const juce::File& file)
{
    if (! (matchesAudioFileWildcard (file) || isAudioFileExtension (file)) || openAudioFile (file) == nullptr)
        return false;

#if JUCE_LINUX || JUCE_BSD
    constexpr int noOutput = 0;
    return launchers.emplace_back().start (juce::StringArray ("xdg-open", file.getFullPathName()), noOutput);
#else
    return file.startAsProcess(); // Only on Linux does JUCE go through a shell.
#endif
}

bool ExternalApp::checkForFailure()
{
    auto failed = false;

    launchers.remove_if (
        [&failed] (const juce::ChildProcess& launcher)
        {
            const auto hasEnded = ! launcher.isRunning();
            // The exit code counts only after the end, and one failure is kept while the remaining
            // launchers are visited.
            failed |= hasEnded && launcher.getExitCode() != 0;
            return hasEnded;
        });

    return failed;
}

} // namespace quarvel
