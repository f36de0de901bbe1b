/*
 * Turns the arranger's transport commands into player events and settings. Play state and position
 * are read from the player; the place of the next start is kept in two settings, a bar and a flag
 * that makes it count.
 */
#include "timeline/ArrangerTransport.h"

#include "core/arrangement/ProjectTimeline.h"
#include "core/events/ProcessEvents.h"
#include "core/settings/Settings.h"
#include "engine/loops/LoopPlayerProcessor.h"

namespace quarvel
{
ArrangerTransport::ArrangerTransport (Settings& settingsToUse, LoopPlayerProcessor& player)
    : settings (settingsToUse), loopPlayer (player)
{
}

bool ArrangerTransport::isHostPlaying() const
{
    return loopPlayer.isHostPlaying();
}

bool ArrangerTransport::isOwnTransportPlaying() const
{
    return loopPlayer.isPlaying() && ! isHostPlaying();
}

double ArrangerTransport::cursorBar() const
{
    // The player's position is in beats: 8 at 4 beats to the bar is bar 2.
    if (isPlaying())
        return loopPlayer.getPosition() / beatsPerBar();

    if (settings.get (setting::timelineTempStartActive))
        return settings.get (setting::timelineTempStart);

    return arrangementStartBar (settings);
}

int ArrangerTransport::beatsPerBar() const
{
    return settings.get (setting::timeSigNumerator);
}

void ArrangerTransport::start()
{
    settings.set (setting::timelineActive, true);
    publishPlayerEvent ({ PlayerEvent::Start });
}

void ArrangerTransport::pause()
{
    // Read before the stop, because once nothing plays cursorBar gives the stored start instead of
    // the place reached.
    const auto bar = cursorBar();
    publishPlayerEvent ({ PlayerEvent::Stop });
    resumeNextFrom (bar);
}

void ArrangerTransport::stop()
{
    publishPlayerEvent ({ PlayerEvent::Stop });
    settings.set (setting::timelineTempStartActive, false);
    loopPlayer.rewind();
}

void ArrangerTransport::jumpTo (int bar)
{
    if (isHostPlaying())
        return;

    // Noted before the Stop event, which changes the answer. The new bar is then stored before
    // start, so that playback picks it up.
    const auto wasPlaying = isOwnTransportPlaying();

    if (wasPlaying)
        publishPlayerEvent ({ PlayerEvent::Stop });

    resumeNextFrom (bar);

    if (wasPlaying)
        start();
}

void ArrangerTransport::rejoin()
{
    loopPlayer.rejoinTimeline();
}

void ArrangerTransport::resumeNextFrom (double bar)
{
    settings.set (setting::timelineTempStart, bar);
    settings.set (setting::timelineTempStartActive, true);
}
} // namespace quarvel
