// JUCE's display comes only with its X headers, whose macros clash with the precompiled header's code: this source is
// built without it.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "plugin/DisplayLoss.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <sys/eventfd.h>
#include <unistd.h>

namespace quarvel
{
namespace
{
/** JUCE's display, while its breaking is survived. */
std::atomic<::Display*> guardedDisplay { nullptr };

/** The handler that was set when the guard took over, for every other display: Xlib's own prints and exits. */
std::atomic<XIOErrorHandler> otherDisplaysHandler { nullptr };

int onBrokenConnection (::Display* display)
{
    // Returning hands JUCE's display to its own exit handler below, which does not exit.
    if (display == guardedDisplay.load())
        return 0;

    const auto other = otherDisplaysHandler.load();
    return other != nullptr ? other (display) : 0;
}

/** Xlib's XUnlockDisplay, for the exit handler. */
std::atomic<decltype (&XUnlockDisplay)> unlockDisplay { nullptr };

void onLostDisplay (::Display* display, void*)
{
    // Xlib no longer reads the hung-up socket, but JUCE's loop would wake for it for ever. A descriptor that never
    // becomes readable takes its number, until JUCE closes the display.
    if (const auto quiet = eventfd (0, EFD_CLOEXEC); quiet >= 0)
    {
        dup3 (quiet, ConnectionNumber (display), O_CLOEXEC);
        close (quiet);
    }

    // Xlib has locked the display for this thread, which it expected to exit: any other thread that touched the
    // display later, as JUCE does when it closes it, would wait for ever.
    if (const auto unlock = unlockDisplay.load())
        unlock (display);
}

/** Installs the handlers for JUCE's display, and hands them back when JUCE shuts down, before it closes the display
    and before the plug-in can be unloaded. */
class Guard : private juce::DeletedAtShutdown
{
public:
    JUCE_DECLARE_SINGLETON (Guard, false)

    void guard (::Display* display)
    {
        const std::scoped_lock lock (mutex);

        if (display == guardedDisplay.load() || xlib == nullptr || setHandler == nullptr || setExitHandler == nullptr)
            return;

        unlockDisplay = find<decltype (&XUnlockDisplay)> ("XUnlockDisplay");
        setExitHandler (display, onLostDisplay, nullptr);
        guardedDisplay = display;

        if (! installed)
        {
            otherDisplaysHandler = setHandler (onBrokenConnection);
            installed = true;
        }
    }

    ~Guard() override
    {
        if (installed)
        {
            // Someone who has set a handler since keeps it.
            if (const auto current = setHandler (otherDisplaysHandler.load()); current != onBrokenConnection)
                setHandler (current);
        }

        if (auto* display = guardedDisplay.exchange (nullptr); display != nullptr)
            setExitHandler (display, nullptr, nullptr);

        if (xlib != nullptr)
            dlclose (xlib);

        clearSingletonInstance();
    }

private:
    Guard() = default;

    template <typename Function>
    Function find (const char* name) const
    {
        return xlib != nullptr ? reinterpret_cast<Function> (dlsym (xlib, name)) : nullptr;
    }

    // The Xlib that JUCE has loaded, if it has; the exit handler came with Xlib 1.7.
    void* const xlib = dlopen ("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    const decltype (&XSetIOErrorHandler) setHandler = find<decltype (&XSetIOErrorHandler)> ("XSetIOErrorHandler");
    const decltype (&XSetIOErrorExitHandler) setExitHandler =
        find<decltype (&XSetIOErrorExitHandler)> ("XSetIOErrorExitHandler");

    std::mutex mutex;
    bool installed = false;
};

JUCE_IMPLEMENT_SINGLETON (Guard)
} // namespace

void surviveLossOfDisplay()
{
    // A window-showing application ends with its display, as JUCE arranges for it.
    if (juce::JUCEApplicationBase::isStandaloneApp())
        return;

    if (auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating())
        if (auto* display = windowSystem->getDisplay())
            if (auto* guard = Guard::getInstance())
                guard->guard (display);
}
} // namespace quarvel
