/*
 * Plays a host block that is longer than the processor's block size as a run of shorter blocks on
 * JUCE's wrapper. process catches what processChecked throws; processChecked refuses unusable
 * blocks, passes short ones straight on and hands longer ones to processInPieces. There one
 * ProcessData is pointed at successive stretches of the block: channel pointers move, windows
 * filter and re-time incoming events and parameter points, and outgoing events are shifted back.
 * The windows and the transport copy are members reused from piece to piece, so they must be set
 * up before the wrapper is called. PiecePlayHead moves a JUCE play head position on in the same
 * way.
 */
#include "plugin/HostBlockSplitter.h"

#include <cmath>
#include <cstring>

namespace quarvel
{
namespace
{
using namespace Steinberg;

constexpr double secondsPerMinute = 60.0;
constexpr double nanosecondsPerSecond = 1.0e9;

/** Where the bar that holds a beat begins, from where an earlier bar began: a piece may begin beyond the bar line that
    the host gave for its block. */
double barStartAt (double beat, double barStart, int numerator, int denominator) noexcept
{
    // Without a usable signature the bar has no length to divide by, so the host's bar start
    // stands.
    if (numerator <= 0 || denominator <= 0)
        return barStart;

    // Counted in quarter notes, so 6/8 gives 3. With 4/4, a bar start of 8 and a beat of 14.5,
    // floor (6.5 / 4) is 1 and the result is 12. A beat before the given bar start leaves that
    // start where it is, as the count of bars is held at zero.
    const auto barLength = 4.0 * numerator / denominator;
    return barStart + std::max (0.0, std::floor ((beat - barStart) / barLength)) * barLength;
}

bool isSet (const Vst::ProcessContext& context, uint32 flag) noexcept
{
    return (context.state & flag) != 0;
}

/** Points the piece's buses at its part of the host's channels. */
template <typename Buses>
void showPiece (Buses& piece, const Vst::AudioBusBuffers* host, int32 numBuses, int32 sampleSize, int offset)
{
    // Runs on across the buses, since their pointers lie one after another in a single array.
    // Nothing here checks its bound: fits must have passed for the block first.
    size_t channel = 0;

    for (size_t bus = 0; bus < static_cast<size_t> (numBuses); ++bus)
    {
        const auto& from = host[bus];
        auto& to = piece.buses[bus];
        to.numChannels = from.numChannels;
        to.silenceFlags = from.silenceFlags;
        to.channelBuffers64 = nullptr;

        // VST3 keeps the 32-bit and 64-bit pointers in a union, so this one test covers both
        // sample sizes. A bus without buffers stays null and takes no slots in the array.
        if (from.channelBuffers64 == nullptr)
            continue;

        auto** pointers = piece.channels.data() + channel;

        for (size_t i = 0; i < static_cast<size_t> (std::max (0, from.numChannels)); ++i)
        {
            // The offset is added to a typed pointer, so it counts samples: 512 moves a double
            // channel by 4096 bytes and a float channel by 2048. A null channel must stay null
            // rather than become a small bogus address.
            if (sampleSize == Vst::kSample64)
                pointers[i] = from.channelBuffers64[i] != nullptr ? from.channelBuffers64[i] + offset : nullptr;
            else
                pointers[i] = from.channelBuffers32[i] != nullptr ? from.channelBuffers32[i] + offset : nullptr;
        }

        to.channelBuffers64 = reinterpret_cast<Vst::Sample64**> (pointers);
        channel += static_cast<size_t> (std::max (0, from.numChannels));
    }
}

// Silences a block that is refused or has failed. The length must not be negative, as it would
// turn into a huge size_t; callers rule that out first. Missing bus arrays, buffers and channels
// are skipped, so it also serves blocks that did not pass fits.
void clearOutputs (const Vst::ProcessData& data)
{
    for (int32 bus = 0; data.outputs != nullptr && bus < data.numOutputs; ++bus)
    {
        const auto& buffers = data.outputs[bus];

        for (int32 channel = 0; buffers.channelBuffers32 != nullptr && channel < buffers.numChannels; ++channel)
        {
            // Goes by the size that the block itself states, not the set-up's, because this also
            // runs when the two differ.
            const auto bytes = static_cast<size_t> (data.numSamples)
                               * (data.symbolicSampleSize == Vst::kSample64 ? sizeof (double) : sizeof (float));

            if (void* samples = buffers.channelBuffers32[channel])
                std::memset (samples, 0, bytes);
        }
    }
}

// Tells whether the buses fit the fixed arrays that showPiece fills without checks. No buses with
// a null array passes; a negative channel count adds nothing, just as showPiece treats it.
template <size_t maxBuses, size_t maxChannels>
bool fitsIn (const Vst::AudioBusBuffers* buses, int32 numBuses) noexcept
{
    if (numBuses < 0 || static_cast<size_t> (numBuses) > maxBuses || (numBuses > 0 && buses == nullptr))
        return false;

    size_t channels = 0;

    for (int32 bus = 0; bus < numBuses; ++bus)
        channels += static_cast<size_t> (std::max (0, buses[bus].numChannels));

    return channels <= maxChannels;
}
} // namespace

//==============================================================================
void EventWindow::show (Vst::IEventList* events, const Piece& shown)
{
    source = events;
    piece = shown;
    // The remembered position belongs to the piece shown before and would make getEvent skip
    // events of this one.
    lastIndex = lastSourceIndex = -1;
    count = 0;

    if (source == nullptr)
        return;

    // Events that the source fails to hand over are left out here and in getEvent alike, so that
    // the indices below count match what the search finds.
    for (int32 i = 0, total = source->getEventCount(); i < total; ++i)
        if (const auto event = sourceEvent (i); event && piece.holds (event->sampleOffset))
            ++count;
}

std::optional<Vst::Event> EventWindow::sourceEvent (int32 index) const
{
    Vst::Event event {};
    return source->getEvent (index, event) == kResultOk ? std::optional (event) : std::nullopt;
}

tresult PLUGIN_API EventWindow::queryInterface (const TUID iid, void** object)
{
    return source != nullptr ? source->queryInterface (iid, object) : kNoInterface;
}

tresult PLUGIN_API EventWindow::getEvent (int32 index, Vst::Event& event)
{
    if (source == nullptr || index < 0 || index >= count)
        return kInvalidArgument;

    // From the last one found when the reader goes on in order, else from the start.
    auto seen = index > lastIndex ? lastIndex : -1;
    auto from = index > lastIndex ? lastSourceIndex + 1 : 0;

    // If index 2 was found at source position 7, a request for 3 begins at 8 with seen at 2, and
    // the next event that the piece holds is the answer. Asking for 2 again starts over from 0
    // with seen at -1.
    for (int32 i = from, total = source->getEventCount(); i < total; ++i)
    {
        const auto found = sourceEvent (i);

        // The order of the tests matters: seen may go up only for an event that the piece holds.
        if (! found || ! piece.holds (found->sampleOffset) || ++seen < index)
            continue;

        lastIndex = index;
        lastSourceIndex = i;
        event = *found;
        // In a piece that starts at 1024, an event at 1100 reads 76. The first piece also holds
        // events timed before the block, and these are brought up to 0.
        event.sampleOffset = std::max (0, found->sampleOffset - piece.start);
        return kResultOk;
    }

    return kInvalidArgument;
}

//==============================================================================
int32 QueueWindow::show (Vst::IParamValueQueue* queue, const Piece& shown)
{
    // The queue must not be null; ParameterWindow::show tests it before calling.
    source = queue;
    piece = shown;
    count = 0;

    for (int32 i = 0, total = source->getPointCount(); i < total; ++i)
    {
        int32 offset = 0;
        Vst::ParamValue value {};

        if (source->getPoint (i, offset, value) == kResultOk && piece.holds (offset))
            ++count;
    }

    return count;
}

tresult PLUGIN_API QueueWindow::queryInterface (const TUID iid, void** object)
{
    return source != nullptr ? source->queryInterface (iid, object) : kNoInterface;
}

Vst::ParamID PLUGIN_API QueueWindow::getParameterId()
{
    return source != nullptr ? source->getParameterId() : Vst::kNoParamId;
}

tresult PLUGIN_API QueueWindow::getPoint (int32 index, int32& sampleOffset, Vst::ParamValue& value)
{
    if (source == nullptr || index < 0 || index >= count)
        return kInvalidArgument;

    // A queue holds a few points, and hosts keep them in order: the piece's are found by counting from the first.
    for (int32 i = 0, seen = -1, total = source->getPointCount(); i < total; ++i)
    {
        int32 offset = 0;
        Vst::ParamValue found {};

        if (source->getPoint (i, offset, found) != kResultOk || ! piece.holds (offset) || ++seen < index)
            continue;

        // In a piece from 512 to 1024, a point at 600 reads 88. If that piece is the last, a late
        // point at 1030 is held to 511, the piece's last sample.
        sampleOffset = piece.fromStart (offset);
        value = found;
        return kResultOk;
    }

    return kInvalidArgument;
}

// Packs the queues that have points in the piece into the front slots. A slot whose queue turns
// out to have none is not counted, and the next queue overwrites it: with points in the first and
// third queue alone, the third ends up in slot 1 and count is 2. Queues beyond the slots set aside
// are dropped rather than allocated for.
void ParameterWindow::show (Vst::IParameterChanges* changes, const Piece& piece)
{
    source = changes;
    count = 0;

    for (int32 i = 0, total = source != nullptr ? source->getParameterCount() : 0;
         i < total && static_cast<size_t> (count) < queues.size(); ++i)
        if (auto* queue = source->getParameterData (i);
            queue != nullptr && queues[static_cast<size_t> (count)].show (queue, piece) > 0)
            ++count;
}

tresult PLUGIN_API ParameterWindow::queryInterface (const TUID iid, void** object)
{
    return source != nullptr ? source->queryInterface (iid, object) : kNoInterface;
}

Vst::IParamValueQueue* PLUGIN_API ParameterWindow::getParameterData (int32 index)
{
    // Points into the reused slots, so what it shows holds until the next call of show.
    return index >= 0 && index < count ? &queues[static_cast<size_t> (index)] : nullptr;
}

//==============================================================================
tresult PLUGIN_API ShiftedEvents::queryInterface (const TUID iid, void** object)
{
    return target->queryInterface (iid, object);
}

// Needs a target, which processInPieces sets before it passes this list on; without a host list,
// the piece gets a null pointer instead.
tresult PLUGIN_API ShiftedEvents::getEvent (int32 index, Vst::Event& event)
{
    const auto result = target->getEvent (index, event);
    event.sampleOffset -= shift;
    return result;
}

tresult PLUGIN_API ShiftedEvents::addEvent (Vst::Event& event)
{
    // Shifts a copy, so the caller's event keeps its own offset. An event at 10 in a piece that
    // starts at 1024 reaches the host at 1034.
    auto shifted = event;
    shifted.sampleOffset += shift;
    return target->addEvent (shifted);
}

//==============================================================================
void advanceContext (Vst::ProcessContext& context, int numSamples)
{
    // The negated comparison turns away a NaN rate as well as zero and negative ones.
    if (numSamples <= 0 || ! (context.sampleRate > 0.0))
        return;

    const auto seconds = numSamples / context.sampleRate;

    // The clocks run whether or not the transport does.
    if (isSet (context, Vst::ProcessContext::kContTimeValid))
        context.continousTimeSamples += numSamples;

    if (isSet (context, Vst::ProcessContext::kSystemTimeValid))
        context.systemTime += static_cast<int64> (std::llround (seconds * nanosecondsPerSecond));

    if (! isSet (context, Vst::ProcessContext::kPlaying))
        return;

    // This position has no validity flag in VST3, so it moves whenever the transport plays.
    context.projectTimeSamples += numSamples;

    if (! isSet (context, Vst::ProcessContext::kProjectTimeMusicValid)
        || ! isSet (context, Vst::ProcessContext::kTempoValid))
        return;

    // At 48000 Hz and 120 BPM, 24000 samples are half a second, which is one quarter note. The bar
    // start below is worked out from this new beat, so it has to come second.
    context.projectTimeMusic += seconds * context.tempo / secondsPerMinute;

    if (isSet (context, Vst::ProcessContext::kBarPositionValid) && isSet (context, Vst::ProcessContext::kTimeSigValid))
        context.barPositionMusic = barStartAt (context.projectTimeMusic, context.barPositionMusic,
                                               context.timeSigNumerator, context.timeSigDenominator);
}

//==============================================================================
void PiecePlayHead::takeBlock (const juce::AudioPlayHead* host, double sampleRate)
{
    block = host != nullptr ? host->getPosition() : juce::nullopt;
    rate = sampleRate;
    offset = 0;
}

juce::Optional<juce::AudioPlayHead::PositionInfo> PiecePlayHead::getPosition() const
{
    // At offset 0 the host's position goes out untouched. Other offsets are counted from the
    // block's start, not from the piece before, so rounding does not build up.
    if (! block.hasValue() || offset == 0 || ! (rate > 0.0))
        return block;

    auto position = *block;
    const auto seconds = offset / rate;

    if (const auto nanoseconds = position.getHostTimeNs())
        position.setHostTimeNs (*nanoseconds + static_cast<uint64_t> (std::llround (seconds * nanosecondsPerSecond)));

    // The host's clock above runs on while stopped, but the song position does not.
    if (! position.getIsPlaying())
        return position;

    if (const auto samples = position.getTimeInSamples())
        position.setTimeInSamples (*samples + offset);

    if (const auto time = position.getTimeInSeconds())
        position.setTimeInSeconds (*time + seconds);

    const auto bpm = position.getBpm();
    const auto beat = position.getPpqPosition();

    if (! bpm || ! beat)
        return position;

    const auto movedTo = *beat + seconds * *bpm / secondsPerMinute;
    position.setPpqPosition (movedTo);

    const auto signature = position.getTimeSignature();

    // With a 4/4 bar start at 8 and a beat moved from 11.5 to 12.5, the bar start becomes 12.
    if (const auto barStart = position.getPpqPositionOfLastBarStart(); signature && barStart)
        position.setPpqPositionOfLastBarStart (
            barStartAt (movedTo, *barStart, signature->numerator, signature->denominator));

    return position;
}

//==============================================================================
tresult HostBlockSplitter::answerQuery (const TUID iid, void** object, juce::AudioPlayHead* wrapper)
{
    *object = nullptr;

    if (! FUnknownPrivate::iidEqual (iid, Vst::IAudioProcessor_iid))
        return kNoInterface;

    // A cast across to another base of the same object, which works only if the play head is also
    // a VST3 processor. The result is kept, and later queries do not look at their wrapper
    // argument.
    if (wrapped == nullptr)
        wrapped = dynamic_cast<Vst::IAudioProcessor*> (wrapper);

    if (wrapped == nullptr)
        return kNoInterface;

    // Forwards to wrapped, so it has to follow the test above. A host gets this object here, once
    // wrapped is set, which is why the other methods use it without a null check.
    addRef();
    *object = static_cast<Vst::IAudioProcessor*> (this);
    return kResultOk;
}

tresult PLUGIN_API HostBlockSplitter::queryInterface (const TUID iid, void** object)
{
    // The wrapper's own answers lead back here for this interface.
    return wrapped->queryInterface (iid, object);
}

tresult PLUGIN_API HostBlockSplitter::setupProcessing (Vst::ProcessSetup& setup)
{
    // The wrapper would take a set-up for blocks of no length, and fail the next block, or throw.
    if (setup.maxSamplesPerBlock <= 0 || ! (setup.sampleRate > 0.0) || ! std::isfinite (setup.sampleRate))
        return kInvalidArgument;

    // The cap goes into a copy, leaving the host's structure as it was. An announced 100000
    // reaches the wrapper as 65536.
    auto accepted = setup;
    accepted.maxSamplesPerBlock = std::min (setup.maxSamplesPerBlock, longestPiece);

    try
    {
        const auto result = wrapped->setupProcessing (accepted);

        // A set-up that the wrapper refuses leaves the earlier sample size and state in force.
        if (result == kResultOk)
        {
            sampleSize = setup.symbolicSampleSize;
            isPrepared = true;
        }

        return result;
    }
    catch (...)
    {
        // From here process answers with silence and kNotInitialized until a set-up succeeds. The
        // exception itself must not cross into the host.
        isPrepared = false;
        return kOutOfMemory;
    }
}

tresult PLUGIN_API HostBlockSplitter::setProcessing (TBool state)
{
    try
    {
        return wrapped->setProcessing (state);
    }
    catch (...)
    {
        return kInternalError;
    }
}

bool HostBlockSplitter::fits (const Vst::ProcessData& data) const noexcept
{
    return fitsIn<maxBuses, maxChannels> (data.inputs, data.numInputs)
           && fitsIn<maxBuses, maxChannels> (data.outputs, data.numOutputs);
}

tresult PLUGIN_API HostBlockSplitter::process (Vst::ProcessData& data)
{
    try
    {
        return processChecked (data);
    }
    catch (...)
    {
        // Some pieces may have been played already, so the whole block is cleared. Both tests come
        // first because the exception says nothing about whether the lengths and bus arrays are
        // usable.
        if (data.numSamples > 0 && fits (data))
            clearOutputs (data);

        return kInternalError;
    }
}

tresult HostBlockSplitter::processChecked (Vst::ProcessData& data)
{
    // Nothing can be written for a block of a negative length.
    if (data.numSamples < 0)
        return kInvalidArgument;

    // More buses than any layout of ours, or buses without buffers: silence, where the host gave buffers for it.
    if (! fits (data))
    {
        clearOutputs (data);
        return kInvalidArgument;
    }

    // Samples of another size than the set-up's would be written into the host's buffers as if of that size.
    if (data.numSamples > 0 && data.symbolicSampleSize != sampleSize.load())
    {
        clearOutputs (data);
        return kInvalidArgument;
    }

    // The wrapper's buffers have the length that it prepared the processor for.
    const auto pieceSize = processor.getBlockSize();

    // A piece size of zero would also keep the loop in processInPieces from ever moving on.
    if (! isPrepared || pieceSize <= 0)
    {
        clearOutputs (data);
        return kNotInitialized;
    }

    // Takes in blocks of no samples too, which hosts send to deliver parameter changes; these also
    // pass the sample size test above, having nothing to write.
    if (data.numSamples <= pieceSize)
        return wrapped->process (data);

    processInPieces (data, pieceSize);
    return kResultOk;
}

void HostBlockSplitter::processInPieces (Vst::ProcessData& data, int pieceSize)
{
    // Carries over the bus counts, sample size and process mode; the pointers to per-piece data
    // are replaced below.
    auto piece = data;
    piece.inputs = data.numInputs > 0 ? inputs.buses.data() : nullptr;
    piece.outputs = data.numOutputs > 0 ? outputs.buses.data() : nullptr;
    piece.outputEvents = data.outputEvents != nullptr ? &outputEvents : nullptr;

    if (data.processContext != nullptr)
    {
        // The transport moves on in this copy, so the host's own context is left alone.
        context = *data.processContext;
        piece.processContext = &context;
    }

    // With 1200 samples and a piece size of 512, the pieces start at 0, 512 and 1024 and are 512,
    // 512 and 176 long.
    for (int offset = 0; offset < data.numSamples; offset += pieceSize)
    {
        const auto numSamples = std::min (pieceSize, data.numSamples - offset);
        const Piece shown { .start = offset,
                            .end = offset + numSamples,
                            .isFirst = offset == 0,
                            .isLast = offset + numSamples >= data.numSamples };
        piece.numSamples = numSamples;
        showPiece (inputs, data.inputs, data.numInputs, data.symbolicSampleSize, offset);
        showPiece (outputs, data.outputs, data.numOutputs, data.symbolicSampleSize, offset);

        inputEvents.show (data.inputEvents, shown);
        piece.inputEvents = data.inputEvents != nullptr ? &inputEvents : nullptr;

        // A change of a parameter takes effect in the piece that holds its sample: a controller that a host sends as
        // one must act where it was sent.
        inputChanges.show (data.inputParameterChanges, shown);
        piece.inputParameterChanges = data.inputParameterChanges != nullptr ? &inputChanges : nullptr;

        if (data.outputEvents != nullptr)
            outputEvents.show (data.outputEvents, offset);

        // What the plug-in reports goes out once, at the block's start, which is where the wrapper puts it.
        piece.outputParameterChanges = shown.isFirst ? data.outputParameterChanges : nullptr;

        wrapped->process (piece);

        // Comes after the call, so the first piece sees the host's transport unchanged and the
        // next one sees it moved on by the samples just played.
        if (data.processContext != nullptr)
            advanceContext (context, numSamples);
    }
}
} // namespace quarvel
