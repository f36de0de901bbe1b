#pragma once

#include "core/model/PadSnapshot.h"
#include "engine/NoteQueue.h"
#include "engine/controller/ControllerLeds.h"
#include "engine/controller/LaunchpadMidiMapper.h"

namespace quarvel
{
class BeatEngine;
class SamplePlayerProcessor;

/** What a pad's release has to end. By then the pad may show another page, or its box may have been edited. */
struct HeldPad
{
    std::int16_t sampleBoxId = 0;
    std::uint8_t channel = 0; ///< 0 when no note is held.
    std::uint8_t note = 0;
};

/** Decides what a press on a pad or button does, and answers the controller with lights and notes.

    Presses arrive as LaunchpadEvents: from the controller on the audio thread, from the grid on the message thread.
*/
class ControllerPanelProcessor
{
public:
    ControllerPanelProcessor (Context&, BeatEngine&, SamplePlayerProcessor&, LoopPlayerProcessor&);

    void prepareToPlay (double sampleRate, int blockSize) { leds.prepareToPlay (sampleRate, blockSize); }

    /** Cuts off every voice, loop, beat and held note. The transport runs on. Any thread. */
    void allSoundsOff();

    /** Audio thread. The event to publish for a message from the host, if there is one and input is not blocked. */
    std::optional<LaunchpadEvent> translateInput (const juce::MidiMessageMetadata&);

    /** Audio thread, once for each block, before writeOutput. */
    void followHost (const HostPlayState& host, int numSamples) { leds.followHost (host, numSamples); }

    /** Audio thread, once for each block. Adds the changes of the lights, then the notes. */
    void writeOutput (juce::MidiBuffer& output, int numSamples);

    /** Audio thread, when the blocks are about to stop coming here. Adds the note-offs that are owed. */
    void endNotes (juce::MidiBuffer& output);

private:
    void onLaunchpadEvent (const LaunchpadEvent&);
    void pressPad (int pad, int velocity);
    void releasePad (int pad, int velocity = 0);
    void releaseAllPads();
    void playNote (const PadInfo&, int velocity);
    void playSample (const PadInfo&, int velocity);
    std::atomic<HeldPad>& heldAt (int pad) { return heldPads[static_cast<size_t> (pad)]; }
    void stopGroup (int group, int stopBoxPad = -1);

    Context& context;
    BeatEngine& beats;
    SamplePlayerProcessor& samplePlayer;
    LoopPlayerProcessor& loopPlayer;

    LaunchpadMidiMapper midiMapper;
    ControllerLeds leds;
    NoteQueue pendingMessages;
    std::array<std::atomic<HeldPad>, padsPerPage> heldPads;

    Subscription launchpadSubscription, noteSubscription, modalSubscription;
};
} // namespace quarvel
