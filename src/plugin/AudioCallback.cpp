#include "plugin/OrvAudioProcessor.h"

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

/** Enough for the controller's lights of one block, as the block's own output has. */
constexpr size_t pieceMidiBytes = 64 * 1024;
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

int32_t OrvAudioProcessor::queryIAudioProcessor (const Steinberg::TUID iid, void** object)
{
    if (wrapperType != wrapperType_VST3)
    {
        *object = nullptr;
        return Steinberg::kNoInterface;
    }

    return blockSplitter.answerQuery (iid, object, getPlayHead());
}

void OrvAudioProcessor::prepareToPlay (double sampleRate, int blockSize)
{
    midiOutput.prepare();

    for (auto* buffer : { &blockInput, &pieceMidi, &blockOutputSpare })
        buffer->ensureSize (pieceMidiBytes);

    blockOutputSpareIsUnused = true;

    if (sampleRate <= 0.0)
        return;

    context.samples.silenceAll();

    // The loader learns the rate first, so that no sample at the old one can arrive behind the remaking.
    sampleLoader.prepare (sampleRate);
    sampleLoader.remakeSamplesAtEngineRate();

    if (std::exchange (preparedRate, sampleRate) != sampleRate && deviceReady)
        startAfresh();

    samplePlayer.prepareToPlay (sampleRate, readOutputLayout (*this));
    loopPlayer.prepareToPlay (sampleRate, blockSize);
    beats.prepareToPlay (sampleRate);
    controllerPanel.prepareToPlay (sampleRate, blockSize);
    deviceReady = true;
}

/** At another rate, whatever counted samples at the old one starts again, as in an instance that is new. */
void OrvAudioProcessor::startAfresh()
{
    loopPlayer.resetGroups();
    loopPlayer.stopAll();
    beats.silence();
    hostTransport.forgetTempo();
}

void OrvAudioProcessor::releaseResources()
{
    context.samples.silenceAll();
}

void OrvAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto pieceSize = getBlockSize();

    if (pieceSize > 0 && buffer.getNumSamples() > pieceSize)
        playInPieces (buffer, midi, pieceSize);
    else
        playPiece (buffer, 0, buffer.getNumSamples(), midi, isStandalone ? nullptr : getPlayHead());

    samplePlayer.measureBlock (buffer);
}

/** A block longer than the host announced is played as the blocks that it could have sent, each with its part of the
    MIDI and its own position, since what was made ready for a block has that length only. */
void OrvAudioProcessor::playInPieces (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int pieceSize)
{
    const auto numSamples = buffer.getNumSamples();
    blockInput.clear();
    blockInput.addEvents (midi, 0, -1, 0);

    // The pieces' output is collected in the host's buffer, which is given room for it once.
    if (std::exchange (blockOutputSpareIsUnused, false))
        midi.swapWith (blockOutputSpare);

    midi.clear();
    piecePlayHead.takeBlock (isStandalone ? nullptr : getPlayHead(), getSampleRate());

    for (int start = 0; start < numSamples; start += pieceSize)
    {
        const auto length = std::min (pieceSize, numSamples - start);
        const auto isLast = start + length >= numSamples;

        // Whatever lies past the block's end belongs to its last sample, as in a block played whole.
        pieceMidi.clear();
        pieceMidi.addEvents (blockInput, start, isLast ? -1 : length, -start);
        piecePlayHead.moveTo (start);

        playPiece (buffer, start, length, pieceMidi, isStandalone ? nullptr : &piecePlayHead);
        midi.addEvents (pieceMidi, 0, -1, start);
    }
}

void OrvAudioProcessor::playPiece (juce::AudioBuffer<float>& buffer, int start, int numSamples, juce::MidiBuffer& midi,
                                   const juce::AudioPlayHead* playHead)
{
    const auto host =
        isStandalone ? HostPlayState {} : hostTransport.updateHostPosition (playHead, numSamples, getSampleRate());
    buffer.clear (start, numSamples);

    // An export must not begin before the loops can play at its tempo. A realtime block never waits.
    if (isNonRealtime() && ! isStandalone && ! context.engineBusy)
        tempoFollower.waitUntilInStep (numSamples / getSampleRate());

    if (context.engineBusy)
        standBy (midi);
    else
        processPanel (buffer, start, numSamples, midi, host);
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

void OrvAudioProcessor::processPanel (juce::AudioBuffer<float>& buffer, int start, int numSamples,
                                      juce::MidiBuffer& midi, const HostPlayState& host)
{
    const auto panelType = settings.get (setting::panelType);

    if (panelType == panel::controller)
    {
        controllerPanelRan = true;
        loopPlayer.followHost (host, numSamples);
        controllerPanel.followHost (host, numSamples);
        playControllerPanel (buffer, start, numSamples, midi);
        controllerPanel.writeOutput (midiOutput.events, numSamples);
        midiOutput.moveTo (midi);
        return;
    }

    samplePlayer.processBlock (buffer, start, numSamples);

    if (panelType == panel::instrument)
    {
        leaveControllerPanel();
        instrumentPanel.writeOutput (midiOutput.events, numSamples);
        midiOutput.moveTo (midi);
    }
}

/** Each press takes effect on its own sample: the block is played up to there, and goes on after it. Positions count
    from `start`, where the MIDI's do. */
void OrvAudioProcessor::playControllerPanel (juce::AudioBuffer<float>& buffer, int start, int numSamples,
                                             const juce::MidiBuffer& midiIn)
{
    juce::AudioBuffer<float> output1 (buffer.getArrayOfWritePointers(), std::min (2, buffer.getNumChannels()), start,
                                      numSamples);
    int position = 0;

    const auto playUpTo = [&] (int end)
    {
        while (position < end)
        {
            const auto span = loopPlayer.scheduleBlock (position, end - position);
            samplePlayer.processBlock (buffer, start + span.startSample, span.numSamples);
            beats.processBlock (span, output1, midiOutput.events);
            position += span.numSamples;
        }
    };

    for (const auto message : midiIn)
    {
        if (const auto event = controllerPanel.translateInput (message))
        {
            playUpTo (std::min (event->samplePosition, numSamples));
            context.launchpadEvents.publish (*event);
        }
    }

    playUpTo (numSamples);
}
} // namespace quarvel
