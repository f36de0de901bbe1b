#pragma once

#include "support/MessageLoop.h"

#include <juce_core/juce_core.h>

#include <array>
#include <functional>
#include <optional>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

// Xlib's macros would leak into every file that includes this one.
#undef Bool
#undef None
#undef Status
#undef Always

namespace quarvel::test
{

/** Another program's drag of files, which meets the window through the X server alone, as a file manager's does: it
    says where it is and drops, and hands over its files when the window asks for them, or, when it has hung, never.
 */
class DesktopDrag
{
public:
    DesktopDrag (unsigned long targetWindow, const juce::File& file, bool handsOverFiles)
        : display (XOpenDisplay (nullptr)),
          target (targetWindow),
          files (juce::URL (file).toString (false) + "\r\n"),
          answers (handsOverFiles)
    {
        const auto root = DefaultRootWindow (display);
        source = XCreateSimpleWindow (display, root, 0, 0, 1, 1, 0, 0, 0);

        XSetSelectionOwner (display, selection, source, CurrentTime);
        XSync (display, 0);
    }

    /** The drag's program quits where the drag is, and says nothing more. */
    ~DesktopDrag()
    {
        XDestroyWindow (display, source);
        XCloseDisplay (display);
    }

    /** Moves to a point of the window, entering it first; true once the window has answered that it would take it.
        What happens meanwhile runs once the X server has handed the window the move, before its answer is awaited.
        False too when the window says that it is done with the files before they were dropped. */
    bool moveTo (juce::Point<int> inWindow, const std::function<void()>& meanwhile = {})
    {
        int x = 0, y = 0;
        ::Window child {};
        XTranslateCoordinates (display, target, DefaultRootWindow (display), inWindow.x, inWindow.y, &x, &y, &child);

        if (! entered)
            send (enter, { 0, xdndVersion << 24, static_cast<long> (uriList), 0, 0 });

        entered = true;
        accepted.reset();
        send (position, { 0, 0, (static_cast<long> (x) << 16) | y, CurrentTime, static_cast<long> (copy) });

        if (meanwhile)
            meanwhile();

        return waitUntil ([this] { return serve(), accepted.has_value() || isFinished; }) && accepted.value_or (false)
               && ! isFinished;
    }

    /** Drops where the drag is. A source that hands over its files is told when the window is done with them, and
        says whether it was, and not before; one that has hung is done at once. */
    bool dropHere()
    {
        serve();
        const auto finishedEarly = isFinished;
        send (drop, { 0, 0, CurrentTime, 0, 0 });
        return answers && ! finishedEarly && waitUntil ([this] { return serve(), isFinished; });
    }

private:
    void send (Atom type, std::array<long, 5> data)
    {
        XEvent event {};
        event.xclient.type = ClientMessage;
        event.xclient.display = display;
        event.xclient.window = target;
        event.xclient.message_type = type;
        event.xclient.format = 32;
        data[0] = static_cast<long> (source);
        std::copy (data.begin(), data.end(), event.xclient.data.l);
        XSendEvent (display, target, 0, NoEventMask, &event);
        XSync (display, 0);
    }

    /** Takes what the window has sent, and answers its requests for the files. */
    void serve()
    {
        while (XPending (display) > 0)
        {
            XEvent event {};
            XNextEvent (display, &event);

            if (event.type == ClientMessage && event.xclient.message_type == status)
                accepted = (event.xclient.data.l[1] & 1) != 0;
            else if (event.type == ClientMessage && event.xclient.message_type == finished)
                isFinished = true;
            else if (event.type == SelectionRequest)
                handOver (event.xselectionrequest);
        }
    }

    void handOver (const XSelectionRequestEvent& request)
    {
        XEvent reply {};
        reply.xselection.type = SelectionNotify;
        reply.xselection.requestor = request.requestor;
        reply.xselection.selection = request.selection;
        reply.xselection.target = request.target;
        reply.xselection.time = request.time;
        reply.xselection.property = 0;

        if (answers)
        {
            XChangeProperty (display, request.requestor, request.property, uriList, 8, PropModeReplace,
                             reinterpret_cast<const unsigned char*> (files.toRawUTF8()),
                             static_cast<int> (files.getNumBytesAsUTF8()));
            reply.xselection.property = request.property;
        }

        XSendEvent (display, request.requestor, 0, NoEventMask, &reply);
        XFlush (display);
    }

    Display* const display;
    const ::Window target;
    ::Window source {};
    const juce::String files;
    const bool answers;

    /** The version that JUCE's window takes; it refuses a drag that speaks a later one. */
    static constexpr long xdndVersion = 3;

    Atom atom (const char* name) const { return XInternAtom (display, name, 0); }

    const Atom enter = atom ("XdndEnter"), position = atom ("XdndPosition"), status = atom ("XdndStatus"),
               drop = atom ("XdndDrop"), finished = atom ("XdndFinished"), selection = atom ("XdndSelection"),
               uriList = atom ("text/uri-list"), copy = atom ("XdndActionCopy");
    bool entered = false, isFinished = false;
    std::optional<bool> accepted;
};

} // namespace quarvel::test
