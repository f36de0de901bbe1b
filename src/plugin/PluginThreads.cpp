// Built into the plug-in alone, whose link hands this every call of its own code to pthread_create: all of them are
// JUCE's, which starts the plug-in's threads, its message thread among them.
#include <csignal>
#include <pthread.h>

extern "C"
{
    int __real_pthread_create (pthread_t* thread, const pthread_attr_t* attributes, void* (*start) (void*),
                               void* argument);
    int __wrap_pthread_create (pthread_t* thread, const pthread_attr_t* attributes, void* (*start) (void*),
                               void* argument);
}

/** Starts a thread of the plug-in with SIGPIPE blocked, which it keeps, and hands the calling thread back its own mask.

    JUCE's message thread connects to the X display as the host makes the first instance, before any code of the
    plug-in's can run on it. A display that hangs up while libxcb is writing to it, as it can while libxcb sends its
    greeting, raises SIGPIPE on the writing thread, which ends a host that leaves the signal at its default. Blocked,
    it leaves libxcb a failed write, from which Xlib learns of the break as from any other; the signal stays pending on
    that thread alone. The host's handling is the host's: its threads keep their masks, and the signal its action. A
    program that the plug-in starts from one of its threads, such as an external editor, starts with SIGPIPE blocked. */
int __wrap_pthread_create (pthread_t* thread, const pthread_attr_t* attributes, void* (*start) (void*), void* argument)
{
    sigset_t brokenPipe, callers;
    sigemptyset (&brokenPipe);
    sigaddset (&brokenPipe, SIGPIPE);
    pthread_sigmask (SIG_BLOCK, &brokenPipe, &callers);

    const auto created = __real_pthread_create (thread, attributes, start, argument);
    pthread_sigmask (SIG_SETMASK, &callers, nullptr);
    return created;
}
