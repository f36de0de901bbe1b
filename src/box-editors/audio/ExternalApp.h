#pragma once

#include <juce_core/juce_core.h>

#include <list>

namespace quarvel
{

/** Hands audio files to the application that the system has registered for them. Message thread.

    The path comes from a project, which may be anybody's. So it never passes through a shell, and the file must be
    audio both by its name and by its content: the system picks the application by either.
*/
class ExternalApp
{
public:
    /** False if the file is no audio file or nothing could be started. */
    bool open (const juce::File&);

    /** Collects the launchers that have ended, and says whether one of them failed. */
    bool checkForFailure();

private:
    std::list<juce::ChildProcess> launchers;
};

} // namespace quarvel
