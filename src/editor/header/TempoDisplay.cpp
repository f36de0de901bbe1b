/*
 * Picks the notice from the running state, the host mismatch and the tempo, in that order, then
 * advances the blink.
 */
#include "editor/header/TempoDisplay.h"

namespace quarvel
{
namespace
{
constexpr int ticksPerBlink = 4; // Two on, two off.
constexpr int tempoChangedTicks = 25;
} // namespace

void TempoDisplay::tick (const Transport& transport)
{
    running = transport.running;

    if (! running)
    {
        bpm = transport.bpm;
        notice = Notice::none;
    }
    else if (transport.hostMismatch)
    {
        // bpm is left alone, so a tempo that changed meanwhile is announced once the mismatch
        // ends.
        notice = Notice::hostMismatch;
    }
    else if (transport.bpm != bpm)
    {
        bpm = transport.bpm;
        notice = Notice::tempoChanged;
        blinkCounter = 0;
    }
    else if (notice == Notice::hostMismatch || blinkCounter >= tempoChangedTicks)
    {
        notice = Notice::none;
    }

    // Counting first makes a new tempo change blink on at once: 1 % 4 is below 2.
    blinkCounter = notice != Notice::none ? blinkCounter + 1 : 0;
    blinkOn = notice != Notice::none && blinkCounter % ticksPerBlink < ticksPerBlink / 2;
}

} // namespace quarvel
