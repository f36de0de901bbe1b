#pragma once

#include "engine/NoteQueue.h"
#include "engine/controller/ControllerLeds.h"
#include "engine/controller/LaunchpadMidiMapper.h"

namespace quarvel
{
class BeatEngine;
class SamplePlayerProcessor;

/** Decides what a press on a pad or button does, and answers the controller with lights and notes.

    Presses arrive as LaunchpadEvents: from the controller on the audio thread, from the grid on the message thread.
*/
class ControllerPanelProcessor
{
public:
    ControllerPanelProcessor (Context&, BeatEngine&, SamplePlayerProcessor&, LoopPlayerProcessor&);

    void prepareToPlay (double sampleRate, int blockSize) { leds.prepareToPlay (sampleRate, blockSize); }

    /** Cuts off every voice, loop and beat. The transport runs on. Any thread. */
    void allSoundsOff();

    /** Audio thread. The event to publish for a message from the host, if there is one and input is not blocked. */
    std::optional<LaunchpadEvent> translateInput (const juce::MidiMessageMetadata&);

    /** Audio thread, once for each block. Adds the changes of the lights, then the notes. */
    void writeOutput (juce::MidiBuffer& output, int numSamples);

private:
    void onLaunchpadEvent (const LaunchpadEvent&);
    void handlePad (const LaunchpadEvent&);
    void pressPad (const PadInfo&, int velocity);
    void playSample (const PadInfo&, int velocity);
    void stopGroup (int group, int stopBoxPad = -1);
    void queueNote (bool isNoteOn, int group, int note, int velocity);

    Context& context;
    BeatEngine& beats;
    SamplePlayerProcessor& samplePlayer;
    LoopPlayerProcessor& loopPlayer;

    LaunchpadMidiMapper midiMapper;
    ControllerLeds leds;
    NoteQueue pendingMessages;

    Subscription launchpadSubscription, noteSubscription, modalSubscription;
};
} // namespace quarvel
