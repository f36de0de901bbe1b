// JUCE's window system comes only with its X headers, whose macros clash with the precompiled header's code: this
// source is built without it.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "plugin/UnansweredDisplay.h"

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace quarvel
{
namespace
{
/** The system call that a thread of this process waits in, as the kernel tells it, and where its stack is. */
struct Wait
{
    long call = -1;
    std::array<std::uintptr_t, 6> arguments {};
    std::uintptr_t stackPointer = 0;

    bool operator== (const Wait&) const = default;
};

/** Where a thread's stack lies. */
struct Stack
{
    std::uintptr_t start = 0;
    std::size_t size = 0;

    bool holds (std::uintptr_t address, std::size_t length) const
    {
        return address - start < size && length <= size - (address - start);
    }
};

/** A thread that waits in a call: its name under "/proc/self/task", its stack, and the call. */
struct ThreadWait
{
    std::string task;
    Stack stack;
    Wait wait;
};

/** What "/proc/self/task/<id>/syscall" says: the call, its six arguments, the stack pointer and the program counter
    while the thread waits in a call, and "-1", the pointer and the counter, or "running", when it does not. */
std::optional<Wait> readWait (const std::string& task)
{
    const auto file = open (("/proc/self/task/" + task + "/syscall").c_str(), O_RDONLY | O_CLOEXEC);

    if (file < 0)
        return std::nullopt;

    std::array<char, 256> text {};
    const auto got = read (file, text.data(), text.size() - 1);
    close (file);

    if (got <= 0)
        return std::nullopt;

    Wait wait;
    char* at = text.data();
    char* end = nullptr;
    wait.call = std::strtol (at, &end, 10);

    if (end == at || wait.call < 0)
        return std::nullopt;

    for (auto& argument : wait.arguments)
        argument = static_cast<std::uintptr_t> (std::strtoull (at = end, &end, 0));

    wait.stackPointer = static_cast<std::uintptr_t> (std::strtoull (at = end, &end, 0));
    return end != at ? std::optional (wait) : std::nullopt;
}

/** The kernel's name of the thread, where its stack is, and the call that it waits in, if it waits in one: the thread
    whose stack holds the stack pointer of the call. The thread is to be alive, as the message thread is while a host's
    thread waits for it. */
std::optional<ThreadWait> waitOfThread (juce::Thread::ThreadID thread)
{
    pthread_attr_t attributes;

    if (pthread_getattr_np (reinterpret_cast<pthread_t> (thread), &attributes) != 0)
        return std::nullopt;

    void* stackStart = nullptr;
    Stack stack;
    const auto known = pthread_attr_getstack (&attributes, &stackStart, &stack.size) == 0;
    pthread_attr_destroy (&attributes);
    stack.start = reinterpret_cast<std::uintptr_t> (stackStart);

    if (! known)
        return std::nullopt;

    std::optional<ThreadWait> found;

    if (auto* tasks = opendir ("/proc/self/task"))
    {
        while (const auto* entry = readdir (tasks))
            if (const auto wait = entry->d_name[0] != '.' ? readWait (entry->d_name) : std::nullopt;
                wait.has_value() && stack.holds (wait->stackPointer, 1))
                found = ThreadWait { entry->d_name, stack, *wait };

        closedir (tasks);
    }

    return found;
}

/** The descriptor that a call reads, writes or polls alone. A poll's descriptor is read only from the waiting thread's
    stack, where libxcb keeps it and where it stays while the thread waits. */
std::optional<int> descriptorWaitedOn (const ThreadWait& waiting)
{
    const auto& wait = waiting.wait;

    switch (wait.call)
    {
        case SYS_read:
        case SYS_readv:
        case SYS_recvfrom:
        case SYS_recvmsg:
        case SYS_write:
        case SYS_writev:
        case SYS_sendto:
        case SYS_sendmsg: return static_cast<int> (wait.arguments[0]);

#ifdef SYS_poll
        case SYS_poll:
#endif
        case SYS_ppoll:
            if (wait.arguments[1] == 1 && waiting.stack.holds (wait.arguments[0], sizeof (pollfd)))
                return reinterpret_cast<const pollfd*> (wait.arguments[0])->fd;

            return std::nullopt;

        default: return std::nullopt;
    }
}

/** Whether the descriptor is a socket connected to a named one, as a connection to an X server is, by its path, its
    abstract name or its network address. */
bool isConnectionToServer (int descriptor)
{
    struct stat status = {};

    if (fstat (descriptor, &status) != 0 || ! S_ISSOCK (status.st_mode))
        return false;

    sockaddr_storage peer {};
    auto length = static_cast<socklen_t> (sizeof (peer));

    if (getpeername (descriptor, reinterpret_cast<sockaddr*> (&peer), &length) != 0)
        return false;

    if (peer.ss_family == AF_UNIX)
        return length > offsetof (sockaddr_un, sun_path);

    return peer.ss_family == AF_INET || peer.ss_family == AF_INET6;
}

/** A wait of the message thread on a connection to a server, as the thread waits while it opens an X display. */
struct DisplayWait
{
    ThreadWait waiting;
    int descriptor = -1;
};

/** The message thread's wait on a display, while JUCE's window system is not there yet. Any thread but that one. */
std::optional<DisplayWait> displayWaitOfMessageThread()
{
    const auto* messages = juce::MessageManager::getInstanceWithoutCreating();

    // Once the window system is there, the loop waits on its display's connection as it should.
    if (messages == nullptr || messages->isThisTheMessageThread()
        || juce::XWindowSystem::getInstanceWithoutCreating() != nullptr)
        return std::nullopt;

    const auto waiting = waitOfThread (messages->getCurrentMessageThread());
    const auto descriptor = waiting.has_value() ? descriptorWaitedOn (*waiting) : std::nullopt;

    if (! descriptor.has_value() || ! isConnectionToServer (*descriptor))
        return std::nullopt;

    return DisplayWait { *waiting, *descriptor };
}

/** Hangs up the connection, if the thread is found waiting there still, and so waits on the same descriptor. */
bool hangUp (const DisplayWait& found)
{
    return readWait (found.waiting.task) == found.waiting.wait && shutdown (found.descriptor, SHUT_RDWR) == 0;
}
} // namespace

bool hangUpUnansweredDisplay()
{
    // The thread has waited there all along, as its caller has seen.
    const auto found = displayWaitOfMessageThread();
    return found.has_value() && hangUp (*found);
}

struct UnansweredDisplayWatch::Looks
{
    static constexpr std::chrono::seconds interval { 1 };

    std::mutex mutex;
    std::condition_variable woken;
    bool ending = false;
    std::thread thread { [this] { look(); } };

    void look()
    {
        std::optional<DisplayWait> last;

        for (std::unique_lock lock (mutex); ! woken.wait_for (lock, interval, [this] { return ending; });)
        {
            // From then on the message thread may be one that has ended, and JUCE's message manager one that JUCE is
            // deleting: neither is looked at again.
            if (juce::XWindowSystem::getInstanceWithoutCreating() != nullptr)
                return;

            auto found = displayWaitOfMessageThread();

            // The same call of the same thread, at the same place on its stack, as a second ago: unanswered since.
            if (found.has_value() && last.has_value() && found->waiting.task == last->waiting.task
                && found->waiting.wait == last->waiting.wait && found->descriptor == last->descriptor)
            {
                hangUp (*found);
                found.reset();
            }

            last = std::move (found);
        }
    }
};

UnansweredDisplayWatch::UnansweredDisplayWatch() : looks (std::make_unique<Looks>()) {}

UnansweredDisplayWatch::~UnansweredDisplayWatch()
{
    {
        const std::scoped_lock lock (looks->mutex);
        looks->ending = true;
    }

    looks->woken.notify_one();
    looks->thread.join();
}
} // namespace quarvel
