#pragma once

namespace quarvel
{
/** Lets a host that shows no window outlive the X display.

    JUCE's VST3 wrapper opens a display as soon as a host makes an instance, whether or not a window is ever wanted: the
    thread that it runs the message loop on connects to DISPLAY, or to ":0" when that is unset. Xlib ends the whole
    process when a connection breaks, which would take a headless export down with a desktop that logs out. Once this
    has been called, the loss of JUCE's display ends that connection alone: JUCE no longer hears from it, and a window
    opened after it shows nowhere. A break of any other display goes to the handler that was there before. The first
    call after JUCE has opened its display takes effect; the handler is handed back at JUCE's shutdown. Any thread.
*/
void surviveLossOfDisplay();
} // namespace quarvel
