#pragma once

#include <memory>

namespace quarvel
{
/** The thread on which JUCE's VST3 wrapper runs the plug-in's message loop, while no thread of the host's does.

    The wrapper starts it with the first instance. A host's thread that calls in to run the loop, or to attach a window,
    stops it first, waiting for the messages that it is running, and then becomes the message thread itself; when the
    host lets go of the loop, the wrapper starts it again. Every holder shares the one thread, which lives while any
    holds it: made and started by the first where no wrapper has made it. Any thread.
*/
class JuceMessageThread
{
public:
    JuceMessageThread();
    ~JuceMessageThread();

    bool isRunning() const;

    /** Makes it the message thread, and returns once it is. */
    void start();

    /** Returns once it has ended, after the messages that it has begun. */
    void stop();

private:
    struct Shared;
    std::unique_ptr<Shared> shared;
};
} // namespace quarvel
