#pragma once

#include "core/events/EventEmitter.h"

#include <juce_audio_basics/juce_audio_basics.h>

// The lists that all instances in a host's process share. Their listeners run on any instance's audio thread as well
// as on the message thread. Never publish while holding a lock: a listener may belong to another instance.
namespace quarvel
{

/** Playback starts or stops, or a group is about to change. A listener never answers with Start or Stop: a start and a
    stop on two audio threads would undo and repeat each other until the stack ran out. */
struct PlayerEvent
{
    enum Type
    {
        Start = 1,
        Started = 2,
        Stop = 3,
        Stopped = 4,
        BeatStarted = 6,
        BeatReplaced = 7,
        BeatStopping = 8,
        LoopQueued = 11,
        StopGroup = 12
    };

    Type type = Stop;
    int value = 1; ///< the group, from BeatStarted on
    int pad = 0;
    int track = 0;
    int page = 0;
};

/** A note for the MIDI output of every instance that listens to its group. */
struct NoteEvent
{
    static constexpr int everyGroup = 0;

    int sampleOffset = 0;
    bool noteOn = false;
    int note = 0;
    int velocity = 0;
    int group = everyGroup;
};

using HostPosition = juce::AudioPlayHead::CurrentPositionInfo;

Subscription subscribePlayerEvent (std::function<void (const PlayerEvent&)>);
void publishPlayerEvent (const PlayerEvent&);

Subscription subscribeNoteEvent (std::function<void (const NoteEvent&)>);
void publishNoteEvent (const NoteEvent&);

Subscription subscribePositionInfo (std::function<void (const HostPosition&)>);
void publishPositionInfo (const HostPosition&);

} // namespace quarvel
