/*
 * Turns pad and button events into notes, samples, loops, beats and setting changes, and gives
 * each audio block the lights and notes that are due. MIDI from the host goes through
 * translateInput, whose result is for the caller to publish; published events, including those
 * from the grid, arrive at onLaunchpadEvent through the launchpad subscription. A press leaves in
 * heldPads what its release must end, so the release does not look at the box again. Notes from
 * pads and from note events gather in pendingMessages until writeOutput or endNotes moves them to
 * the output.
 */
#include "engine/controller/ControllerPanelProcessor.h"

#include "core/Context.h"
#include "engine/beats/BeatEngine.h"
#include "engine/controller/GroupChannel.h"
#include "engine/controller/StopBox.h"
#include "engine/loops/LoopPlayerProcessor.h"
#include "engine/voices/SamplePlayerProcessor.h"

namespace quarvel
{
ControllerPanelProcessor::ControllerPanelProcessor (Context& owner, BeatEngine& beatEngine,
                                                    SamplePlayerProcessor& samples, LoopPlayerProcessor& loops)
    : context (owner),
      beats (beatEngine),
      samplePlayer (samples),
      loopPlayer (loops),
      midiMapper (owner.settings),
      leds (owner, beatEngine.player, loops)
{
    launchpadSubscription =
        context.launchpadEvents.subscribe ([this] (const LaunchpadEvent& event) { onLaunchpadEvent (event); });

    noteSubscription = subscribeNoteEvent (
        [this] (const NoteEvent& event)
        { pendingMessages.add (event.noteOn, getGroupChannel (context, event.group), event.note, event.velocity); });

    modalSubscription = context.modalEvents.subscribe (
        [this] (ModalTypes command, const juce::var&)
        {
            if (command == ModalTypes::SettingsChanged)
                leds.readControllerType();
        });
}

void ControllerPanelProcessor::allSoundsOff()
{
    // The note-offs of held pads are only queued here; they reach the output with the next
    // writeOutput or endNotes.
    releaseAllPads();
    loopPlayer.resetGroups();
    context.samples.silenceAll();
    beats.silence();
}

std::optional<LaunchpadEvent> ControllerPanelProcessor::translateInput (const juce::MidiMessageMetadata& message)
{
    // Translation runs even while input is blocked: it yields the pad-up that is needed below, and
    // a keyboard's part keys change their setting inside it.
    const auto event = midiMapper.translate (message);

    if (! context.settings.get (setting::blockControllerInput))
        return event.type != LaunchpadEvent::none ? std::optional (event) : std::nullopt;

    // The pad may have gone down before the input was blocked.
    if (event.type == LaunchpadEvent::padUp)
        releasePad (event.index, event.velocity);

    return std::nullopt;
}

void ControllerPanelProcessor::writeOutput (juce::MidiBuffer& output, int numSamples)
{
    leds.writeOutput (output);
    pendingMessages.moveTo (output, numSamples);
}

void ControllerPanelProcessor::endNotes (juce::MidiBuffer& output)
{
    // Releasing fills the queue and moveTo empties it into this buffer. The other way round, these
    // note-offs would stay behind in the queue.
    releaseAllPads();
    pendingMessages.moveTo (output, 0);
    beats.cutOffNotes (output, 0);
}

void ControllerPanelProcessor::onLaunchpadEvent (const LaunchpadEvent& event)
{
    switch (event.type)
    {
        case LaunchpadEvent::padDown: return pressPad (event.index, event.velocity);
        case LaunchpadEvent::padUp: return releasePad (event.index, event.velocity);
        // Top buttons count from 0 and groups from 1, so button 0 stops group 1. No stop box is
        // involved, which leaves stopBoxPad at -1.
        case LaunchpadEvent::topButtonDown: return stopGroup (event.index + 1);
        case LaunchpadEvent::reinitialise: return leds.requestReinitialise();
        case LaunchpadEvent::refreshLeds: return leds.requestRefresh();

        case LaunchpadEvent::sideButtonDown:
            context.settings.setFromAudioThread (setting::pageNo, event.index);
            return leds.requestRefresh();

        case LaunchpadEvent::none:
        case LaunchpadEvent::topButtonUp:
        case LaunchpadEvent::sideButtonUp:
        case LaunchpadEvent::controlCode: return;
    }
}

// Whatever the pad still holds is ended first, because playNote overwrites the pad's slot and a
// note replaced there would get no note-off. That release happens even when boxEdited is set and
// the press itself is ignored.
void ControllerPanelProcessor::pressPad (int pad, int velocity)
{
    // The mouse and the controller can both be on one pad.
    releasePad (pad);

    if (context.settings.get (setting::boxEdited))
        return;

    const auto pads = context.boxes.pads();
    const auto& box = pads->at (context.settings.get (setting::pageNo), pad);

    switch (box.kind)
    {
        case BoxKind::note: return playNote (box, velocity);
        case BoxKind::sample: return playSample (box, velocity);
        case BoxKind::loop: return loopPlayer.queueLoop (box);
        case BoxKind::tempo: return loopPlayer.changeTempo (box.bpm);
        case BoxKind::beat:
            return beats.player.queueBeat (*box.beat, { box.group, pageOfBox (box.id), padOfBox (box.id) }, box.loops);

        case BoxKind::stop:
            // A stop box of group 2 passes the test once; one of group 0 passes it for each group
            // in turn.
            for (int group = 1; group <= numGroups; ++group)
                if (stopsGroup (box, group))
                    stopGroup (group, padOfBox (box.id));

            return;

        case BoxKind::unknown:
        case BoxKind::empty:
        case BoxKind::program: return;
    }
}

void ControllerPanelProcessor::releasePad (int pad, int velocity)
{
    // The exchange reads and empties the slot in one atomic step. If two threads let go of the
    // same pad, one gets the note and the other an empty HeldPad, for which nothing below happens.
    // An index that is not a pad never reaches the array.
    const auto held = isPad (pad) ? heldAt (pad).exchange ({}) : HeldPad {};

    if (held.channel != 0)
        pendingMessages.add (false, held.channel, held.note, velocity);

    if (held.sampleBoxId != 0)
        samplePlayer.stop (held.sampleBoxId);
}

void ControllerPanelProcessor::releaseAllPads()
{
    for (int pad = 0; pad < padsPerPage; ++pad)
        releasePad (pad);
}

void ControllerPanelProcessor::playNote (const PadInfo& box, int velocity)
{
    // The channel is kept with the note, so that the note-off matches even if the group's channel
    // changes meanwhile: a note pressed on channel 5 is released on 5, though the group may be set
    // to 7 by then.
    const HeldPad held { .channel = static_cast<std::uint8_t> (getGroupChannel (context, box.group)),
                         .note = static_cast<std::uint8_t> (box.note) };

    pendingMessages.add (true, held.channel, held.note, velocity);
    heldAt (padOfBox (box.id)) = held;
}

void ControllerPanelProcessor::playSample (const PadInfo& box, int velocity)
{
    // Returning before the choke loop means that a box that cannot play does not stop the others.
    if (box.error || ! box.hasFile)
        return;

    for (const auto chokedId : box.choke)
        samplePlayer.stop (chokedId);

    samplePlayer.play (box.id, box.followsVelocity ? velocity : maxVelocity);

    // Without this entry releasePad finds no sample to stop, so other samples play on after the
    // pad is let go.
    if (box.stopsOnRelease)
        heldAt (padOfBox (box.id)) = HeldPad { .sampleBoxId = static_cast<std::int16_t> (box.id) };
}

void ControllerPanelProcessor::stopGroup (int group, int stopBoxPad)
{
    loopPlayer.stopGroup (group);
    beats.player.stop (group, stopBoxPad);
}
} // namespace quarvel
