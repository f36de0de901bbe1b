// JUCE's display comes only with its X headers, whose macros clash with the precompiled header's code: this source is
// built without it.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#include "plugin/DisplayLoss.h"
#include "plugin/XlibOutputBuffer.h"

#include <atomic>
#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>

namespace quarvel
{
namespace
{
/** Xlib's step of XOpenDisplay that gives a new display its lock. */
using DisplayLockStep = int (*) (::Display*);

/** The Xlib that JUCE will load, loaded with this library: by the time JUCE's thread opens its display, that display
    is watched from its first request. */
struct Xlib
{
    void* const library = dlopen ("libX11.so.6", RTLD_LAZY);

    template <typename Function>
    Function find (const char* name) const
    {
        return library != nullptr ? reinterpret_cast<Function> (dlsym (library, name)) : nullptr;
    }

    const decltype (&XSetIOErrorHandler) setHandler = find<decltype (&XSetIOErrorHandler)> ("XSetIOErrorHandler");
    // Xlib 1.7 brought it.
    const decltype (&XSetIOErrorExitHandler) setExitHandler =
        find<decltype (&XSetIOErrorExitHandler)> ("XSetIOErrorExitHandler");
    const decltype (&XUnlockDisplay) unlockDisplay = find<decltype (&XUnlockDisplay)> ("XUnlockDisplay");

    // What it reads of a display, from where it keeps it.
    const XlibReadings readings = library != nullptr ? findXlibReadings (library) : XlibReadings {};

    // XOpenDisplay calls it on every new display once it has connected and given the display the exit handler that
    // exits, before it makes a request: a connection that breaks before it makes XOpenDisplay fail, which JUCE
    // survives.
    DisplayLockStep* const displayLockStep = find<DisplayLockStep*> ("_XInitDisplayLock_fn");

    bool canGuard() const
    {
        return setHandler != nullptr && setExitHandler != nullptr && unlockDisplay != nullptr && readings.complete();
    }

    ~Xlib()
    {
        if (library != nullptr)
            dlclose (library);
    }
};

const Xlib xlib;

/** JUCE's display, whose breaking is survived. It keeps its exit handler until JUCE closes it. */
std::atomic<::Display*> guardedDisplay { nullptr };

/** The handler that was set when the guard took over, for every other display: Xlib's own prints and exits. */
std::atomic<XIOErrorHandler> otherDisplaysHandler { nullptr };

/** Whether the process's handler is the guard's, which it is from JUCE's first display to the plug-in's unloading. */
std::atomic<bool> handlingBreaks { false };

int onBrokenConnection (::Display* display)
{
    // Returning hands JUCE's display to its own exit handler below, which does not exit. Xlib has taken that handler
    // from the display before it calls this one: a display that has Xlib's reaches its exit whatever happens here.
    if (display == guardedDisplay.load())
        return 0;

    const auto other = otherDisplaysHandler.load();
    return other != nullptr ? other (display) : 0;
}

/** JUCE's display once it has broken, until JUCE closes it. */
std::atomic<::Display*> brokenDisplay { nullptr };

/** Whether JUCE's display broke while an extension's library was setting itself up on it. */
std::atomic<bool> brokeInExtensionSetUp { false };

/** JUCE's entries into Xlib and its extensions that a broken display would lead astray, and the one that closes it, as
    they were before they were wrapped. JUCE makes them afresh each time that it opens its display. */
struct XlibEntries
{
    decltype (juce::X11Symbols::xQueryExtension) queryExtension = nullptr;
    decltype (juce::X11Symbols::xCloseDisplay) closeDisplay = nullptr;
#if JUCE_USE_XSHM
    decltype (juce::X11Symbols::xShmQueryVersion) shmQueryVersion = nullptr;
#endif
#if JUCE_USE_XRENDER
    decltype (juce::X11Symbols::xRenderQueryVersion) renderQueryVersion = nullptr;
#endif
};

XlibEntries xlibEntries;

/** Asks Xlib about an extension, and says that there is none when the display has broken, before the question or while
    it was being asked. Xlib answers a question that the display can no longer answer with whatever lay on the stack,
    and JUCE, told that the extension is there, would go on to use it. */
template <typename Result, typename... Arguments>
Result askUnlessBroken (Result (*ask) (::Display*, Arguments...), ::Display* display, Arguments... arguments)
{
    if (display == brokenDisplay.load())
        return Result {};

    const auto answer = ask (display, arguments...);
    return display == brokenDisplay.load() ? Result {} : answer;
}

/** The same, of an extension's library, which sets itself up on the display as it is first asked: it asks Xlib about
    the extension, and about the one that carries the events of all extensions. When the display breaks while it does,
    libXext frees its record of the display for that second extension but keeps it in its list, and closing the display
    would free it again. */
template <typename Result, typename... Arguments>
Result askLibraryUnlessBroken (Result (*ask) (::Display*, Arguments...), ::Display* display, Arguments... arguments)
{
    const auto wasBroken = display == brokenDisplay.load();
    const auto answer = askUnlessBroken (ask, display, arguments...);

    if (! wasBroken && display == brokenDisplay.load())
        brokeInExtensionSetUp = true;

    return answer;
}

Bool queryExtension (::Display* display, const char* name, int* opcode, int* event, int* error)
{
    return askUnlessBroken (xlibEntries.queryExtension, display, name, opcode, event, error);
}

#if JUCE_USE_XSHM
Bool shmQueryVersion (::Display* display, int* major, int* minor, Bool* pixmaps)
{
    return askLibraryUnlessBroken (xlibEntries.shmQueryVersion, display, major, minor, pixmaps);
}
#endif

#if JUCE_USE_XRENDER
Status renderQueryVersion (::Display* display, int* major, int* minor)
{
    return askLibraryUnlessBroken (xlibEntries.renderQueryVersion, display, major, minor);
}
#endif

int closeDisplay (::Display* display)
{
    // The display that is left open is never touched again, and keeps its memory; only the descriptor that stands in
    // for its socket is given back.
    const auto leftOpen = display == brokenDisplay.load() && brokeInExtensionSetUp.exchange (false);
    const auto closed =
        leftOpen ? close (xlib.readings.connectionNumber (display)) : xlibEntries.closeDisplay (display);

    // The display is guarded until it has closed, as it can break while it closes. One that is opened later may come at
    // the same address, and is guarded afresh.
    const auto forget = [display] (std::atomic<::Display*>& known)
    {
        auto* expected = display;
        known.compare_exchange_strong (expected, nullptr);
    };

    forget (brokenDisplay);
    forget (guardedDisplay);
    return closed;
}

/** Puts the wrappers in JUCE's table of Xlib's entries, unless they are there already. */
void wrapJucesEntries()
{
    auto* const symbols = juce::X11Symbols::getInstanceWithoutCreating();

    if (symbols == nullptr || symbols->xCloseDisplay == closeDisplay)
        return;

    xlibEntries.queryExtension = std::exchange (symbols->xQueryExtension, queryExtension);
#if JUCE_USE_XSHM
    xlibEntries.shmQueryVersion = std::exchange (symbols->xShmQueryVersion, shmQueryVersion);
#endif
#if JUCE_USE_XRENDER
    xlibEntries.renderQueryVersion = std::exchange (symbols->xRenderQueryVersion, renderQueryVersion);
#endif
    xlibEntries.closeDisplay = std::exchange (symbols->xCloseDisplay, closeDisplay);
}

/** Ends the process as it would end without the guard: the handler that was there before hears of the break, and then
    the process exits as Xlib's own exit handler makes it exit. */
[[noreturn]] void endAsXlibWould (::Display* display)
{
    if (const auto other = otherDisplaysHandler.load(); other != nullptr)
        other (display);

    std::exit (1);
}

void onLostDisplay (::Display* display, void*)
{
    // A connection that breaks while XCB has the socket leaves Xlib's buffer without room for the request that it is
    // making, which Xlib would then write through a null pointer. It gets its whole buffer back, where the few requests
    // that JUCE still makes of the broken display stay unsent. Whether a display that is not laid out as this libX11's
    // are known to be has room cannot be told, nor can a buffer that is smaller than its room be given it: such a
    // display ends the process as an unguarded one does, before anything of it has changed.
    if (giveRoomToBrokenDisplay (display, xlib.readings, xlibBufferSize()) == OutputBuffer::unknown)
        endAsXlibWould (display);

    brokenDisplay = display;

    // Xlib no longer reads the hung-up socket, but JUCE's loop would wake for it for ever. A descriptor that never
    // becomes readable takes its number, until JUCE closes the display.
    if (const auto quiet = eventfd (0, EFD_CLOEXEC); quiet >= 0)
    {
        dup3 (quiet, xlib.readings.connectionNumber (display), O_CLOEXEC);
        close (quiet);
    }

    // Xlib has locked the display for this thread, which it expected to exit: any other thread that touched the
    // display later, as JUCE does when it closes it, would wait for ever.
    xlib.unlockDisplay (display);
}

/** Puts the handlers on JUCE's display. The process's handler stays while the plug-in is loaded, as JUCE's display
    can break until the moment that JUCE has closed it. */
void guardJucesDisplay (::Display* display)
{
    // A window-showing application ends with its display, as JUCE arranges for it.
    if (display == nullptr || ! xlib.canGuard() || juce::JUCEApplicationBase::isStandaloneApp())
        return;

    static std::mutex mutex;
    const std::scoped_lock lock (mutex);

    if (display == guardedDisplay.load())
        return;

    wrapJucesEntries();
    xlib.setExitHandler (display, onLostDisplay, nullptr);
    guardedDisplay = display;

    if (! handlingBreaks.exchange (true))
        otherDisplaysHandler = xlib.setHandler (onBrokenConnection);
}

/** Whether the display that is being opened is JUCE's: its window system opens it on the message thread, which in a
    plug-in is one that JUCE has started, and it becomes that window system's once it is set up. */
bool isJuceOpeningItsDisplay()
{
    const auto* messages = juce::MessageManager::getInstanceWithoutCreating();

    return messages != nullptr && messages->isThisTheMessageThread()
           && juce::XWindowSystem::getInstanceWithoutCreating() == nullptr
           && juce::Thread::getCurrentThread() != nullptr;
}

/** Watches every display that the process opens, from the moment the library is loaded to the moment it is unloaded,
    and guards JUCE's as it opens: from XOpenDisplay's first request to JUCE's last, no break of it ends the host. */
class OpeningWatch
{
public:
    OpeningWatch()
    {
        if (xlib.displayLockStep != nullptr && xlib.canGuard())
        {
            xlibStep = *xlib.displayLockStep;
            *xlib.displayLockStep = onOpening;
        }
    }

    ~OpeningWatch()
    {
        if (xlib.displayLockStep != nullptr && *xlib.displayLockStep == onOpening)
            *xlib.displayLockStep = xlibStep;

        // Someone who has set a handler since keeps it.
        if (handlingBreaks.load())
            if (const auto current = xlib.setHandler (otherDisplaysHandler.load()); current != onBrokenConnection)
                xlib.setHandler (current);
    }

private:
    static int onOpening (::Display* display)
    {
        // Xlib skips the step when its threads were never set up, which this does too.
        const auto failed = xlibStep != nullptr ? xlibStep (display) : 0;

        if (failed == 0 && isJuceOpeningItsDisplay())
            guardJucesDisplay (display);

        return failed;
    }

    static inline DisplayLockStep xlibStep = nullptr;
};

const OpeningWatch openingWatch;
} // namespace

void surviveLossOfDisplay()
{
    if (auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating())
        guardJucesDisplay (windowSystem->getDisplay());
}
} // namespace quarvel
