/*
 * Hands requests for a box or a group on to the loop groups. Queueing can also start the clock or
 * change its tempo, so it goes through changeAndAnnounce(); the others just hold the lock around
 * their calls.
 */
#include "engine/loops/LoopPlayerProcessor.h"

#include "core/Context.h"
#include "engine/voices/SamplePlayerProcessor.h"

// What the pads and the window ask of the loop groups.
namespace quarvel
{
void LoopPlayerProcessor::queueLoop (const PadInfo& box)
{
    if (box.error || ! isGroup (box.group))
        return;

    changeAndAnnounce (
        [&]
        {
            // This must come before queue(): begin() clears the groups, and retime() overwrites
            // what is queued behind a loop of another tempo. For that reason a second pad at the
            // pending tempo does not retime again.
            if (! isRunning())
                beginByItself (box.bpm);
            else if (box.bpm != clock.getPendingBpm())
                groups.retime (box.bpm);

            groups.queue (box.group, { box.id, std::max (1, box.lengthBars), box.loops, box.bpm });
            announce ({ PlayerEvent::LoopQueued, box.group });
        });
}

void LoopPlayerProcessor::playInGroup (int boxId, int lengthBars, int group, bool loops)
{
    const Loop loop { boxId, std::max (1, lengthBars), loops, context.boxes.pads()->box (boxId).bpm };
    const juce::ScopedLock scopedLock (lock);
    // At beat 9.5 in 4/4 the bar began on beat 8, so the loop comes in 1.5 beats into its audio.
    groups.startNow (group, loop, clock.beatOfBar (clock.getBar()));
}

void LoopPlayerProcessor::stopGroup (int group)
{
    const juce::ScopedLock scopedLock (lock);
    groups.endAtBarLine (group);
}

void LoopPlayerProcessor::resetGroup (int group)
{
    const juce::ScopedLock scopedLock (lock);
    groups.endNow (group);
}

void LoopPlayerProcessor::resetGroups()
{
    const juce::ScopedLock scopedLock (lock);
    groups.endAllNow();
}

void LoopPlayerProcessor::stopBox (int boxId)
{
    const juce::ScopedLock scopedLock (lock);
    samplePlayer.stopBox (boxId);
    // Stopping the voice alone would leave a queued loop of this box to start on the bar line.
    groups.forget (boxId);
}

LoopGroup LoopPlayerProcessor::getGroup (int group) const
{
    const juce::ScopedLock scopedLock (lock);
    return groups.get (group);
}
} // namespace quarvel
