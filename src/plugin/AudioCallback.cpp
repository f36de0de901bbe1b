#include "plugin/OrvAudioProcessor.h"

#include "samples/conversion/SampleSlots.h"

// What the processor does for the host's audio thread.
namespace quarvel
{
namespace
{
OutputLayout readOutputLayout (const juce::AudioProcessor& processor)
{
    OutputLayout layout;

    for (int pair = 0; pair < numOutputPairs; ++pair)
        layout[static_cast<size_t> (pair)] = { processor.getChannelIndexInProcessBlockBuffer (false, pair, 0),
                                               processor.getChannelCountOfBus (false, pair) };

    return layout;
}

void resampleSlots (SampleBank& bank, double sampleRate)
{
    for (const auto& slot : bank.getSlots())
        if (slot->sampleRate != sampleRate)
            bank.replaceSlot (slot, resampleSlot (slot, sampleRate));
}
} // namespace

// A DAW that maps one side of a pair asks for that bus as one channel, yet goes on handing over two for it. Were that
// granted, JUCE's VST3 wrapper would find the host's buffers and the layout at odds, and clear every output. Refused,
// the bus stays a pair, and the host takes the side that it maps.
bool OrvAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto isPairOrOff = [] (const juce::AudioChannelSet& bus)
    { return bus == juce::AudioChannelSet::stereo() || bus.isDisabled(); };

    return layout.getMainOutputChannelSet() == juce::AudioChannelSet::stereo()
           && std::ranges::all_of (layout.outputBuses, isPairOrOff);
}

void OrvAudioProcessor::prepareToPlay (double sampleRate, int blockSize)
{
    midiOutput.prepare();

    if (sampleRate <= 0.0)
        return;

    context.samples.silenceAll();

    // The loader learns the rate first, so that no sample at the old one can arrive behind the resampling.
    sampleLoader.prepare (sampleRate);
    resampleSlots (context.samples, sampleRate);

    samplePlayer.prepareToPlay (sampleRate, readOutputLayout (*this));
    loopPlayer.prepareToPlay (sampleRate, blockSize);
    beats.prepareToPlay (sampleRate);
    controllerPanel.prepareToPlay (sampleRate, blockSize);
    deviceReady = true;
}

void OrvAudioProcessor::releaseResources()
{
    context.samples.silenceAll();
}

void OrvAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto host = isStandalone
                          ? HostPlayState {}
                          : hostTransport.updateHostPosition (getPlayHead(), buffer.getNumSamples(), getSampleRate());
    buffer.clear();

    // An export must not begin before the loops can play at its tempo. A realtime block never waits.
    if (isNonRealtime() && ! isStandalone && ! context.engineBusy)
        tempoFollower.waitUntilInStep (buffer.getNumSamples() / getSampleRate());

    if (context.engineBusy)
        standBy (midi);
    else
        processPanel (buffer, midi, host);

    samplePlayer.measureBlock (buffer);
}

/** A block in which nothing plays, because a render has the engine. The host's MIDI passes through. */
void OrvAudioProcessor::standBy (juce::MidiBuffer& midi)
{
    leaveControllerPanel();
    midiOutput.addTo (midi);
}

/** Ends the notes that the controller panel has begun, because it will not be there when their time comes. */
void OrvAudioProcessor::leaveControllerPanel()
{
    if (std::exchange (controllerPanelRan, false))
        controllerPanel.endNotes (midiOutput.events);
}

void OrvAudioProcessor::processPanel (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi,
                                      const HostPlayState& host)
{
    const auto panelType = settings.get (setting::panelType);
    const auto numSamples = buffer.getNumSamples();

    if (panelType == panel::controller)
    {
        controllerPanelRan = true;
        loopPlayer.followHost (host, numSamples);
        controllerPanel.followHost (host, numSamples);
        playControllerPanel (buffer, midi);
        controllerPanel.writeOutput (midiOutput.events, numSamples);
        midiOutput.moveTo (midi);
        return;
    }

    samplePlayer.processBlock (buffer, 0, numSamples);

    if (panelType == panel::instrument)
    {
        leaveControllerPanel();
        instrumentPanel.writeOutput (midiOutput.events, numSamples);
        midiOutput.moveTo (midi);
    }
}

/** Each press takes effect on its own sample: the block is played up to there, and goes on after it. */
void OrvAudioProcessor::playControllerPanel (juce::AudioBuffer<float>& buffer, const juce::MidiBuffer& midiIn)
{
    juce::AudioBuffer<float> output1 (buffer.getArrayOfWritePointers(), std::min (2, buffer.getNumChannels()),
                                      buffer.getNumSamples());
    int position = 0;

    const auto playUpTo = [&] (int end)
    {
        while (position < end)
        {
            const auto span = loopPlayer.scheduleBlock (position, end - position);
            samplePlayer.processBlock (buffer, span.startSample, span.numSamples);
            beats.processBlock (span, output1, midiOutput.events);
            position += span.numSamples;
        }
    };

    for (const auto message : midiIn)
    {
        if (const auto event = controllerPanel.translateInput (message))
        {
            playUpTo (std::min (event->samplePosition, buffer.getNumSamples()));
            context.launchpadEvents.publish (*event);
        }
    }

    playUpTo (buffer.getNumSamples());
}
} // namespace quarvel
