#pragma once

namespace quarvel
{
/** Lets a host that shows no window outlive the X display.

    JUCE's VST3 wrapper opens a display as soon as a host makes an instance, whether or not a window is ever wanted: the
    thread that it runs the message loop on connects to DISPLAY, or to ":0" when that is unset. Xlib ends the whole
    process when a connection breaks, which would take a headless export down with a desktop that logs out. Xlib reads
    the exit handler of a display before it calls any handler of the process, so the display needs its own before its
    first request. Loading the plug-in sets a watch on the step of XOpenDisplay that comes before that request, and the
    watch gives JUCE's display, as JUCE's window system opens it, an exit handler that does not exit. From then on the
    loss of that display ends that connection alone, and JUCE no longer hears from it; a window is not to be opened on
    it after that. From the question that JUCE was asking as it broke on, JUCE hears that it has no extensions, and a
    display that broke while an extension's library was setting itself up on it stays open when JUCE closes it, as that
    library would free a record of it twice. Where the display is not laid out as libX11 1.8 lays it out, nothing of
    Xlib's is written: a break that Xlib could not go on from then ends the process, as it would without the guard. A
    break of any other display goes to the handler that was there before. The display keeps its handler until JUCE
    closes it; the process's handler and the watch are handed back when the plug-in is unloaded.

    This guards JUCE's display, if it is open and not guarded yet: a program that sets up Xlib's threads only after the
    plug-in has loaded replaces the watch, which Xlib 1.8 and later does as it loads instead. Any thread.
*/
void surviveLossOfDisplay();
} // namespace quarvel
