#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wnon-virtual-dtor", "-Wshadow", "-Wzero-as-null-pointer-constant",
                                     "-Wextra-semi", "-Wsign-conversion", "-Wfloat-equal")
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstevents.h>
#include <pluginterfaces/vst/ivstparameterchanges.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>
JUCE_END_IGNORE_WARNINGS_GCC_LIKE

#include <algorithm>
#include <array>
#include <vector>

namespace quarvel
{
/** Where a piece lies in its host's block. What the host timed before the block belongs to the first piece, and what
    it timed at or after the block's end to the last. */
struct Piece
{
    int start = 0, end = 0;
    bool isFirst = true, isLast = true;

    bool holds (Steinberg::int32 offset) const noexcept
    {
        return (isFirst || offset >= start) && (isLast || offset < end);
    }

    /** An offset in the host's block, as the piece counts it. */
    Steinberg::int32 fromStart (Steinberg::int32 offset) const noexcept
    {
        return std::clamp (offset - start, 0, std::max (0, end - start - 1));
    }
};

/** The events of one piece of a host's block, with offsets from the start of the piece. Audio thread. */
class EventWindow final : public Steinberg::Vst::IEventList
{
public:
    void show (Steinberg::Vst::IEventList* events, const Piece&);

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Steinberg::int32 PLUGIN_API getEventCount() override { return count; }
    Steinberg::tresult PLUGIN_API getEvent (Steinberg::int32 index, Steinberg::Vst::Event&) override;
    Steinberg::tresult PLUGIN_API addEvent (Steinberg::Vst::Event&) override { return Steinberg::kResultFalse; }

private:
    std::optional<Steinberg::Vst::Event> sourceEvent (Steinberg::int32 index) const;

    Steinberg::Vst::IEventList* source = nullptr;
    Piece piece;
    Steinberg::int32 count = 0;

    // Readers ask for the events in turn, so the next one is looked for from the last one found.
    Steinberg::int32 lastIndex = -1, lastSourceIndex = -1;
};

/** The points of one of the host's parameter queues that fall in a piece of its block, with offsets from the start of
    the piece. Audio thread. */
class QueueWindow final : public Steinberg::Vst::IParamValueQueue
{
public:
    /** Returns how many of the queue's points the piece holds. */
    Steinberg::int32 show (Steinberg::Vst::IParamValueQueue* queue, const Piece&);

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Steinberg::Vst::ParamID PLUGIN_API getParameterId() override;
    Steinberg::int32 PLUGIN_API getPointCount() override { return count; }
    Steinberg::tresult PLUGIN_API getPoint (Steinberg::int32 index, Steinberg::int32& sampleOffset,
                                            Steinberg::Vst::ParamValue&) override;
    Steinberg::tresult PLUGIN_API addPoint (Steinberg::int32, Steinberg::Vst::ParamValue, Steinberg::int32&) override
    {
        return Steinberg::kResultFalse;
    }

private:
    Steinberg::Vst::IParamValueQueue* source = nullptr;
    Piece piece;
    Steinberg::int32 count = 0;
};

/** The host's parameter changes that fall in a piece of its block: only the queues with a point there, each with the
    points that it holds. Audio thread. */
class ParameterWindow final : public Steinberg::Vst::IParameterChanges
{
public:
    void show (Steinberg::Vst::IParameterChanges* changes, const Piece&);

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Steinberg::int32 PLUGIN_API getParameterCount() override { return count; }
    Steinberg::Vst::IParamValueQueue* PLUGIN_API getParameterData (Steinberg::int32 index) override;
    Steinberg::Vst::IParamValueQueue* PLUGIN_API addParameterData (const Steinberg::Vst::ParamID&,
                                                                   Steinberg::int32& index) override
    {
        index = -1;
        return nullptr;
    }

private:
    // More than JUCE's wrapper has parameters: one for each MIDI controller of each channel, and a few of its own.
    static constexpr size_t maxQueues = 4096;

    Steinberg::Vst::IParameterChanges* source = nullptr;
    std::vector<QueueWindow> queues = std::vector<QueueWindow> (maxQueues);
    Steinberg::int32 count = 0;
};

/** The host's output list, as a piece of its block sees it: an event's offset counts from the piece. Audio thread. */
class ShiftedEvents final : public Steinberg::Vst::IEventList
{
public:
    void show (Steinberg::Vst::IEventList* events, int shiftBy) { target = events, shift = shiftBy; }

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Steinberg::int32 PLUGIN_API getEventCount() override { return target->getEventCount(); }
    Steinberg::tresult PLUGIN_API getEvent (Steinberg::int32 index, Steinberg::Vst::Event&) override;
    Steinberg::tresult PLUGIN_API addEvent (Steinberg::Vst::Event&) override;

private:
    Steinberg::Vst::IEventList* target = nullptr;
    int shift = 0;
};

/** What the host sees as the plug-in's audio processor: JUCE's own, except that a block longer than JUCE's wrapper was
    prepared for is played as pieces of at most that length. The wrapper keeps buffers of that length only, and a
    longer block would be written past their end. It is prepared for what the host announced in setupProcessing, or for
    a length of its own when the host activates the plug-in without one.

    Each piece gets its part of the audio buses, of the incoming and outgoing events, of the parameter changes and of
    the transport. The pieces share memory set aside here, so the audio thread allocates nothing.

    Calls that break VST3's rules are refused before they reach the wrapper, which would write outside its buffers or
    the host's, or throw: blocks of a negative length, a set-up for blocks of none, blocks of another sample size than
    the one set up. Calls come on the host's threads, as VST3 says. */
class HostBlockSplitter final : public Steinberg::Vst::IAudioProcessor
{
public:
    explicit HostBlockSplitter (const juce::AudioProcessor& owner) : processor (owner) {}

    /** For the wrapper's processor that the host asks for, if it can be found from the plug-in's play head (JUCE's VST3
        component is that), and otherwise nothing: then the host keeps talking to JUCE's. A debug build of JUCE notes
        each time that its own processor has been passed over, which is meant. */
    Steinberg::tresult answerQuery (const Steinberg::TUID, void** object, juce::AudioPlayHead* wrapper);

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return wrapped->addRef(); }
    Steinberg::uint32 PLUGIN_API release() override { return wrapped->release(); }

    Steinberg::tresult PLUGIN_API setBusArrangements (Steinberg::Vst::SpeakerArrangement* inputs,
                                                      Steinberg::int32 numInputs,
                                                      Steinberg::Vst::SpeakerArrangement* outputs,
                                                      Steinberg::int32 numOutputs) override
    {
        return wrapped->setBusArrangements (inputs, numInputs, outputs, numOutputs);
    }

    Steinberg::tresult PLUGIN_API getBusArrangement (Steinberg::Vst::BusDirection direction, Steinberg::int32 index,
                                                     Steinberg::Vst::SpeakerArrangement& arrangement) override
    {
        return wrapped->getBusArrangement (direction, index, arrangement);
    }

    Steinberg::tresult PLUGIN_API canProcessSampleSize (Steinberg::int32 size) override
    {
        return wrapped->canProcessSampleSize (size);
    }

    Steinberg::uint32 PLUGIN_API getLatencySamples() override { return wrapped->getLatencySamples(); }
    Steinberg::tresult PLUGIN_API setupProcessing (Steinberg::Vst::ProcessSetup&) override;
    Steinberg::tresult PLUGIN_API setProcessing (Steinberg::TBool state) override;

    Steinberg::tresult PLUGIN_API process (Steinberg::Vst::ProcessData&) override;
    Steinberg::uint32 PLUGIN_API getTailSamples() override { return wrapped->getTailSamples(); }

    /** The longest block that the wrapper is prepared for: a host that announces more gets longer blocks played in
        pieces, rather than buffers that it may have no memory for. */
    static constexpr Steinberg::int32 longestPiece = 1 << 16;

private:
    static constexpr size_t maxBuses = 64, maxChannels = 256;

    struct Buses
    {
        std::array<Steinberg::Vst::AudioBusBuffers, maxBuses> buses;
        std::array<void*, maxChannels> channels;
    };

    bool fits (const Steinberg::Vst::ProcessData&) const noexcept;
    Steinberg::tresult processChecked (Steinberg::Vst::ProcessData&);
    void processInPieces (Steinberg::Vst::ProcessData&, int pieceSize);

    const juce::AudioProcessor& processor;
    Steinberg::Vst::IAudioProcessor* wrapped = nullptr;

    // The sample size of the last set-up that was taken, which JUCE's wrapper begins with; and whether the wrapper's
    // buffers are of the length it holds, which a set-up that ran out of memory halfway leaves unknown.
    std::atomic<Steinberg::int32> sampleSize { Steinberg::Vst::kSample32 };
    std::atomic<bool> isPrepared { true };

    Buses inputs, outputs;
    EventWindow inputEvents;
    ParameterWindow inputChanges;
    ShiftedEvents outputEvents;
    Steinberg::Vst::ProcessContext context {};
};

/** The host's transport moved on by so many samples, as it stands at that sample of its block. */
void advanceContext (Steinberg::Vst::ProcessContext&, int numSamples);

/** The host's play head as it stands a number of samples into its block: what a piece of the block is told. Audio
    thread. */
class PiecePlayHead final : public juce::AudioPlayHead
{
public:
    /** Asks the host once for the whole block. */
    void takeBlock (const juce::AudioPlayHead* host, double sampleRate);
    void moveTo (int offsetInBlock) { offset = offsetInBlock; }

    juce::Optional<PositionInfo> getPosition() const override;

private:
    juce::Optional<PositionInfo> block;
    double rate = 44100.0;
    int offset = 0;
};
} // namespace quarvel
