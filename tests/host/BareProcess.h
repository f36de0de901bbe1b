#pragma once

#include "support/AllocationCounter.h"
#include "support/ParameterChanges.h"

#include <juce_audio_processors/juce_audio_processors.h>

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wnon-virtual-dtor", "-Wshadow", "-Wzero-as-null-pointer-constant",
                                     "-Wextra-semi", "-Wsign-conversion")
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstevents.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>
#include <pluginterfaces/vst/ivstunits.h>
JUCE_END_IGNORE_WARNINGS_GCC_LIKE

#include <optional>
#include <vector>

// A DAW's side of a VST3's process call, made without JUCE's hosting code in between: that code frames a SysEx
// message itself, and hands the plug-in every bus it has enabled.
namespace quarvel::test
{

/** The events of one side of a process call. Each SysEx message keeps a copy of its bytes. */
class EventList final : public Steinberg::Vst::IEventList
{
public:
    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID iid, void** object) override
    {
        if (Steinberg::FUnknownPrivate::iidEqual (iid, Steinberg::Vst::IEventList::iid)
            || Steinberg::FUnknownPrivate::iidEqual (iid, Steinberg::FUnknown::iid))
        {
            *object = this;
            return Steinberg::kResultOk;
        }

        *object = nullptr;
        return Steinberg::kNoInterface;
    }

    // Owned by the test, which outlives every call.
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Steinberg::int32 PLUGIN_API getEventCount() override { return static_cast<Steinberg::int32> (events.size()); }

    Steinberg::tresult PLUGIN_API getEvent (Steinberg::int32 index, Steinberg::Vst::Event& event) override
    {
        if (index < 0 || static_cast<size_t> (index) >= events.size())
            return Steinberg::kInvalidArgument;

        event = events[static_cast<size_t> (index)];
        return Steinberg::kResultOk;
    }

    Steinberg::tresult PLUGIN_API addEvent (Steinberg::Vst::Event& event) override
    {
        events.push_back (event);

        if (event.type == Steinberg::Vst::Event::kDataEvent)
            sysEx.emplace_back (event.data.bytes, event.data.bytes + event.data.size);

        return Steinberg::kResultOk;
    }

    void addNoteOn (int note, int sampleOffset)
    {
        Steinberg::Vst::Event event {};
        event.type = Steinberg::Vst::Event::kNoteOnEvent;
        event.sampleOffset = sampleOffset;
        event.noteOn = { .channel = 0, .pitch = static_cast<Steinberg::int16> (note), .velocity = 1.0f, .noteId = -1 };
        addEvent (event);
    }

    std::vector<Steinberg::Vst::Event> events;
    std::vector<std::vector<int>> sysEx; // As numbers, which a failure prints in a readable way.
};

/** Calls process() on a VST3 that JUCE's host has loaded and prepared, with the output buses that the test chooses. */
class BareProcess
{
public:
    BareProcess (juce::AudioPluginInstance& plugin, int blockSizeToUse)
        : BareProcess (componentOf (plugin), plugin.getSampleRate(), blockSizeToUse)
    {
    }

    /** For a component that the test has set up itself. */
    BareProcess (Steinberg::Vst::IComponent* componentToUse, double sampleRate, int blockSizeToUse)
        : component (componentToUse), blockSize (blockSizeToUse)
    {
        // A host that is stopped at its first beat, at a tempo.
        context.state = Steinberg::Vst::ProcessContext::kTempoValid | Steinberg::Vst::ProcessContext::kTimeSigValid
                        | Steinberg::Vst::ProcessContext::kProjectTimeMusicValid;
        context.sampleRate = sampleRate;
        context.tempo = 120.0;
        context.timeSigNumerator = context.timeSigDenominator = 4;

        if (component != nullptr)
        {
            component->queryInterface (Steinberg::Vst::IAudioProcessor::iid, reinterpret_cast<void**> (&processor));
            component->queryInterface (Steinberg::Vst::IUnitInfo::iid, reinterpret_cast<void**> (&units));
        }
    }

    ~BareProcess()
    {
        if (processor != nullptr)
            processor->release();

        if (units != nullptr)
            units->release();
    }

    bool isReady() const { return processor != nullptr; }

    /** What a DAW does between two blocks when a track's pins change: the plug-in is switched off, each output bus is
        switched on when it has a speaker, and asked for those speakers; then the plug-in is switched on again. */
    void arrangeOutputs (const std::vector<Steinberg::Vst::SpeakerArrangement>& outputs)
    {
        processor->setProcessing (false);
        component->setActive (false);

        for (size_t bus = 0; bus < outputs.size(); ++bus)
            component->activateBus (Steinberg::Vst::kAudio, Steinberg::Vst::kOutput,
                                    static_cast<Steinberg::int32> (bus), outputs[bus] != 0);

        Steinberg::Vst::SpeakerArrangement noInputs = 0;
        auto arrangements = outputs;
        processor->setBusArrangements (&noInputs, 0, arrangements.data(),
                                       static_cast<Steinberg::int32> (outputs.size()));

        component->setActive (true);
        processor->setProcessing (true);
    }

    /** From the next block on, in this mode. */
    void setProcessMode (Steinberg::int32 mode) { processMode = mode; }

    /** From the next block on, the transport rolls at this tempo. */
    void play (double tempo)
    {
        context.state |= Steinberg::Vst::ProcessContext::kPlaying;
        context.tempo = tempo;
    }

    /** From the next block on, the transport stands still where it is. */
    void stop() { context.state &= ~Steinberg::Vst::ProcessContext::kPlaying; }

    /** Moves the transport to a beat, as a click in a DAW's ruler does. */
    void locate (double beat) { context.projectTimeMusic = beat; }

    /** One block that hands over only the first `numBuses` stereo outputs, whose audio it returns, two channels a
        bus. The plug-in's MIDI output is added to `output`. The block has the length that the plug-in was prepared
        for, unless the call says otherwise. */
    juce::AudioBuffer<float> run (int numBuses, EventList& input, EventList& output, int numSamples = 0,
                                  ParameterChanges* changes = nullptr)
    {
        numSamples = numSamples > 0 ? numSamples : blockSize;
        juce::AudioBuffer<float> audio (2 * numBuses, numSamples);
        audio.clear();
        std::vector<float*> channels;
        std::vector<Steinberg::Vst::AudioBusBuffers> buses (static_cast<size_t> (numBuses));

        for (int channel = 0; channel < audio.getNumChannels(); ++channel)
            channels.push_back (audio.getWritePointer (channel));

        for (size_t bus = 0; bus < buses.size(); ++bus)
        {
            buses[bus].numChannels = 2;
            buses[bus].channelBuffers32 = channels.data() + 2 * bus;
        }

        Steinberg::Vst::ProcessData data;
        data.processMode = processMode;
        data.symbolicSampleSize = Steinberg::Vst::kSample32;
        data.numSamples = numSamples;
        data.numOutputs = numBuses;
        data.outputs = buses.data();
        data.processContext = &context;
        data.inputEvents = &input;
        data.outputEvents = &output;
        data.inputParameterChanges = changes;

        if (std::exchange (fillsExitHandlers, false))
            fillExitHandlers();

        allocationsInProcess = countAllocations ([&] { processor->process (data); });

        if ((context.state & Steinberg::Vst::ProcessContext::kPlaying) != 0)
        {
            context.projectTimeMusic += numSamples * context.tempo / (60.0 * context.sampleRate);
            context.projectTimeSamples += numSamples;
        }

        return audio;
    }

    /** The names in the plug-in's first program list, asked for as a validator does. */
    std::vector<juce::String> programNames() const
    {
        std::vector<juce::String> names;
        Steinberg::Vst::ProgramListInfo list {};

        if (units == nullptr || units->getProgramListCount() < 1 || units->getProgramListInfo (0, list) != 0)
            return names;

        for (Steinberg::int32 program = 0; program < list.programCount; ++program)
        {
            Steinberg::Vst::String128 name {};
            units->getProgramName (list.id, program, name);
            names.emplace_back (
                juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (name)));
        }

        return names;
    }

    /** Makes the next call with the C library's block of exit handlers full, so that a static that the plug-in makes
        on first use shows among its allocations. */
    void fillExitHandlersBeforeNextCall() { fillsExitHandlers = true; }

    /** How often the plug-in allocated or freed memory in the last call, when that can be told. */
    std::optional<int> allocationsInProcess;

private:
    static Steinberg::Vst::IComponent* componentOf (juce::AudioPluginInstance& plugin)
    {
        struct Visitor final : juce::ExtensionsVisitor
        {
            void visitVST3Client (const VST3Client& client) override { component = client.getIComponentPtr(); }
            Steinberg::Vst::IComponent* component = nullptr;
        } visitor;

        plugin.getExtensions (visitor);
        return visitor.component;
    }

    Steinberg::Vst::IComponent* component = nullptr; // The instance's own, which it keeps.
    Steinberg::Vst::IAudioProcessor* processor = nullptr;
    Steinberg::Vst::IUnitInfo* units = nullptr;
    Steinberg::Vst::ProcessContext context {};
    const int blockSize;
    Steinberg::int32 processMode = Steinberg::Vst::kRealtime;
    bool fillsExitHandlers = false;
};

} // namespace quarvel::test
