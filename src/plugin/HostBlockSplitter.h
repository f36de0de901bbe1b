#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wnon-virtual-dtor", "-Wshadow", "-Wzero-as-null-pointer-constant",
                                     "-Wextra-semi", "-Wsign-conversion", "-Wfloat-equal")
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstevents.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>
JUCE_END_IGNORE_WARNINGS_GCC_LIKE

#include <array>

namespace quarvel
{
/** The events of one piece of a host's block, with offsets from the start of the piece. Audio thread. */
class EventWindow final : public Steinberg::Vst::IEventList
{
public:
    /** Events before `from` belong to the first piece, those at or after the block's end to the last. */
    void show (Steinberg::Vst::IEventList* events, int from, int to, bool isFirst, bool isLast);

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Steinberg::int32 PLUGIN_API getEventCount() override { return count; }
    Steinberg::tresult PLUGIN_API getEvent (Steinberg::int32 index, Steinberg::Vst::Event&) override;
    Steinberg::tresult PLUGIN_API addEvent (Steinberg::Vst::Event&) override { return Steinberg::kResultFalse; }

private:
    bool contains (Steinberg::int32 offset) const noexcept;
    std::optional<Steinberg::Vst::Event> sourceEvent (Steinberg::int32 index) const;

    Steinberg::Vst::IEventList* source = nullptr;
    int start = 0, end = 0;
    bool first = true, last = true;
    Steinberg::int32 count = 0;

    // Readers ask for the events in turn, so the next one is looked for from the last one found.
    Steinberg::int32 lastIndex = -1, lastSourceIndex = -1;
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

/** What the host sees as the plug-in's audio processor: JUCE's own, except that a block longer than the host announced
    in setupProcessing is played as pieces of at most that length. JUCE's wrapper keeps buffers of the announced length
    only, and a longer block would be written past their end.

    Each piece gets its part of the audio buses, of the incoming and outgoing events and of the transport. The pieces
    share memory set aside here, so the audio thread allocates nothing. Calls come on the host's threads, as VST3 says.
*/
class HostBlockSplitter final : public Steinberg::Vst::IAudioProcessor
{
public:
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
    Steinberg::tresult PLUGIN_API setProcessing (Steinberg::TBool state) override
    {
        return wrapped->setProcessing (state);
    }

    Steinberg::tresult PLUGIN_API process (Steinberg::Vst::ProcessData&) override;
    Steinberg::uint32 PLUGIN_API getTailSamples() override { return wrapped->getTailSamples(); }

private:
    static constexpr size_t maxBuses = 64, maxChannels = 256;

    struct Buses
    {
        std::array<Steinberg::Vst::AudioBusBuffers, maxBuses> buses;
        std::array<void*, maxChannels> channels;
    };

    bool fits (const Steinberg::Vst::ProcessData&) const noexcept;
    void processInPieces (Steinberg::Vst::ProcessData&);

    Steinberg::Vst::IAudioProcessor* wrapped = nullptr;
    std::atomic<int> announcedBlockSize { 0 };
    Buses inputs, outputs;
    EventWindow inputEvents;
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
