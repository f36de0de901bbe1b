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

    noteSubscription = subscribeNoteEvent ([this] (const NoteEvent& event)
                                           { queueNote (event.noteOn, event.group, event.note, event.velocity); });

    modalSubscription = context.modalEvents.subscribe (
        [this] (ModalTypes command, const juce::var&)
        {
            if (command == ModalTypes::SettingsChanged)
                leds.readControllerType();
        });
}

void ControllerPanelProcessor::allSoundsOff()
{
    loopPlayer.resetGroups();
    context.samples.silenceAll();
    beats.silence();
}

std::optional<LaunchpadEvent> ControllerPanelProcessor::translateInput (const juce::MidiMessageMetadata& message)
{
    const auto event = midiMapper.translate (message);

    if (event.type == LaunchpadEvent::none || context.settings.get (setting::blockControllerInput))
        return std::nullopt;

    return event;
}

void ControllerPanelProcessor::writeOutput (juce::MidiBuffer& output, int numSamples)
{
    leds.writeOutput (output);
    pendingMessages.moveTo (output, numSamples);
}

void ControllerPanelProcessor::onLaunchpadEvent (const LaunchpadEvent& event)
{
    switch (event.type)
    {
        case LaunchpadEvent::padDown:
        case LaunchpadEvent::padUp: return handlePad (event);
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

void ControllerPanelProcessor::handlePad (const LaunchpadEvent& event)
{
    if (context.settings.get (setting::boxEdited))
        return;

    const auto pads = context.boxes.pads();
    const auto& box = pads->at (context.settings.get (setting::pageNo), event.index);
    const auto isDown = event.type == LaunchpadEvent::padDown;

    if (box.kind == BoxKind::note)
        queueNote (isDown, box.group, box.note, event.velocity);
    else if (isDown)
        pressPad (box, event.velocity);
    else if (box.kind == BoxKind::sample && box.stopsOnRelease && ! box.error)
        samplePlayer.stop (box.id);
}

void ControllerPanelProcessor::pressPad (const PadInfo& box, int velocity)
{
    switch (box.kind)
    {
        case BoxKind::sample: return playSample (box, velocity);
        case BoxKind::loop: return loopPlayer.queueLoop (box);
        case BoxKind::tempo: return loopPlayer.changeTempo (box.bpm);
        case BoxKind::beat:
            return beats.player.queueBeat (*box.beat, { box.group, pageOfBox (box.id), padOfBox (box.id) }, box.loops);

        case BoxKind::stop:
            for (int group = 1; group <= numGroups; ++group)
                if (stopsGroup (box, group))
                    stopGroup (group, padOfBox (box.id));

            return;

        case BoxKind::empty:
        case BoxKind::note:
        case BoxKind::program: return;
    }
}

void ControllerPanelProcessor::playSample (const PadInfo& box, int velocity)
{
    if (box.error || ! box.hasFile)
        return;

    for (const auto chokedId : box.choke)
        samplePlayer.stop (chokedId);

    samplePlayer.play (box.id, box.followsVelocity ? velocity : maxVelocity);
}

void ControllerPanelProcessor::stopGroup (int group, int stopBoxPad)
{
    loopPlayer.stopGroup (group);
    beats.player.stop (group, stopBoxPad);
}

void ControllerPanelProcessor::queueNote (bool isNoteOn, int group, int note, int velocity)
{
    pendingMessages.add (isNoteOn, getGroupChannel (context, group), note, velocity);
}
} // namespace quarvel
