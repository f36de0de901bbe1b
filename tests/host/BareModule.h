/*
 * Loads the plug-in's shared library, makes its component and controller through the module's
 * factory, and links them so that a test can drive them by hand. BareModule's constructor stops at
 * the first step that fails and leaves the later pointers null, so a test checks isReady() before
 * it calls anything else. From there the usual path is switchOnBuses(), setUp(), start(), and then
 * blocks through a BareProcess built on the same component. StateStream is separate: it serves a
 * saved state from memory as a read-only stream. The destructor takes everything down in an order
 * that keeps the library's code loaded until the last call into it.
 */
#pragma once

#include "BareProcess.h"

JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wnon-virtual-dtor", "-Wshadow", "-Wzero-as-null-pointer-constant",
                                     "-Wextra-semi", "-Wsign-conversion")
#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmessage.h>
#include <pluginterfaces/vst/ivstmidicontrollers.h>
JUCE_END_IGNORE_WARNINGS_GCC_LIKE

#include <cstring>

// The built VST3 as a DAW loads it, with no host library in between: nothing is called that the test does not call,
// in the order that the test calls it.
namespace quarvel::test
{

/** A text, as the stream that a DAW restores a component's state from. */
class StateStream final : public Steinberg::IBStream
{
public:
    // Holds the UTF-8 bytes without the terminating null, so the stream ends at the last
    // character.
    explicit StateStream (const juce::String& text) : bytes (text.toRawUTF8(), text.getNumBytesAsUTF8()) {}

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override
    {
        *object = nullptr;
        return Steinberg::kNoInterface;
    }

    // The count is a constant: whoever made the stream owns it and must keep it alive while the
    // plug-in uses it.
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Steinberg::tresult PLUGIN_API read (void* buffer, Steinberg::int32 numBytes, Steinberg::int32* numRead) override
    {
        // A request past the end is cut short, and a negative one counts as zero, which also keeps
        // the upper bound of the clamp from falling below its lower one. With 10 bytes and the
        // position at 8, a read of 5 gives 2 bytes, and the next gives 0.
        const auto count = std::clamp<Steinberg::int64> (static_cast<Steinberg::int64> (bytes.getSize()) - position, 0,
                                                         std::max (0, numBytes));
        std::memcpy (buffer, static_cast<const char*> (bytes.getData()) + position, static_cast<size_t> (count));
        position += count;

        if (numRead != nullptr)
            *numRead = static_cast<Steinberg::int32> (count);

        // A short or empty read still succeeds, so a reader learns of the end only from numRead.
        return Steinberg::kResultOk;
    }

    Steinberg::tresult PLUGIN_API write (void*, Steinberg::int32, Steinberg::int32*) override
    {
        return Steinberg::kResultFalse;
    }

    Steinberg::tresult PLUGIN_API seek (Steinberg::int64 pos, Steinberg::int32 mode, Steinberg::int64* result) override
    {
        const auto size = static_cast<Steinberg::int64> (bytes.getSize());
        // Any mode other than set and current counts from the end. In 10 bytes, an offset of -4
        // from the end gives 6, and 20 from the start is held at 10.
        const auto from = mode == kIBSeekSet ? 0 : mode == kIBSeekCur ? position : size;
        position = std::clamp<Steinberg::int64> (from + pos, 0, size);

        if (result != nullptr)
            *result = position;

        return Steinberg::kResultTrue;
    }

    Steinberg::tresult PLUGIN_API tell (Steinberg::int64* pos) override
    {
        if (pos != nullptr)
            *pos = position;

        return Steinberg::kResultTrue;
    }

private:
    juce::MemoryBlock bytes;
    // Stays between 0 and the size, since read() and seek() both clamp it; read() relies on this
    // for its count of bytes left.
    Steinberg::int64 position = 0;
};

/** The plug-in's module, its component and its controller, made and connected as a DAW does. No set-up, bus or
    activation is done that the test does not ask for. Message thread. */
class BareModule
{
public:
    BareModule()
    {
        const auto binaries = juce::File (QUARVEL_VST3_BUNDLE)
                                  .getChildFile ("Contents")
                                  .findChildFiles (juce::File::findFiles, true, "*.so");

        // Exactly one library must lie in the bundle, as there would be no telling which of
        // several to load.
        if (binaries.size() != 1 || ! library.open (binaries[0].getFullPathName()))
            return;

        using Entry = bool (*) (void*);
        using Factory = Steinberg::IPluginFactory* (*) ();
        const auto entry = reinterpret_cast<Entry> (library.getFunction ("ModuleEntry"));
        const auto getFactory = reinterpret_cast<Factory> (library.getFunction ("GetPluginFactory"));

        if (entry == nullptr || getFactory == nullptr || ! entry (library.getNativeHandle()))
            return;

        // Set only once ModuleEntry has succeeded, so that the destructor calls ModuleExit only as
        // its counterpart.
        entered = true;
        factory = getFactory();

        for (Steinberg::int32 i = 0; factory != nullptr && i < factory->countClasses(); ++i)
        {
            // The component is found by its class's category, so its place in the factory's list
            // does not matter.
            Steinberg::PClassInfo info {};

            if (factory->getClassInfo (i, &info) == Steinberg::kResultOk
                && std::strcmp (info.category, kVstAudioEffectClass) == 0)
                factory->createInstance (info.cid, Steinberg::Vst::IComponent::iid,
                                         reinterpret_cast<void**> (&component));
        }

        if (component == nullptr || component->initialize (nullptr) != Steinberg::kResultOk)
            return;

        component->queryInterface (Steinberg::Vst::IAudioProcessor::iid, reinterpret_cast<void**> (&processor));

        // The component names the class of its controller, which the same factory then makes as an
        // object of its own.
        if (Steinberg::TUID controllerId {}; component->getControllerClassId (controllerId) == Steinberg::kResultOk)
            factory->createInstance (controllerId, Steinberg::Vst::IEditController::iid,
                                     reinterpret_cast<void**> (&controller));

        if (controller == nullptr || controller->initialize (nullptr) != Steinberg::kResultOk)
            return;

        controller->queryInterface (Steinberg::Vst::IMidiMapping::iid, reinterpret_cast<void**> (&midiMapping));
        component->queryInterface (Steinberg::Vst::IConnectionPoint::iid, reinterpret_cast<void**> (&componentPoint));
        controller->queryInterface (Steinberg::Vst::IConnectionPoint::iid, reinterpret_cast<void**> (&controllerPoint));

        // Each side is told of the other directly, with no proxy between them. Both points must
        // exist, and the destructor tests the same condition before it disconnects them.
        if (componentPoint != nullptr && controllerPoint != nullptr)
        {
            componentPoint->connect (controllerPoint);
            controllerPoint->connect (componentPoint);
        }
    }

    ~BareModule()
    {
        if (componentPoint != nullptr && controllerPoint != nullptr)
        {
            componentPoint->disconnect (controllerPoint);
            controllerPoint->disconnect (componentPoint);
        }

        // These came from queryInterface, which adds a reference each, so each is given back
        // before its object is terminated.
        for (auto* object :
             std::initializer_list<Steinberg::FUnknown*> { componentPoint, controllerPoint, midiMapping, processor })
            if (object != nullptr)
                object->release();

        if (controller != nullptr)
        {
            controller->terminate();
            controller->release();
        }

        if (component != nullptr)
        {
            // A test may end after start(), and a component has to be inactive before it is
            // terminated.
            component->setActive (false);
            component->terminate();
            component->release();
        }

        if (factory != nullptr)
            factory->release();

        // ModuleExit comes after the last release, while the library is still open: the member
        // that closes it is destroyed only after this body.
        if (entered)
            if (const auto exit = reinterpret_cast<bool (*)()> (library.getFunction ("ModuleExit")))
                exit();
    }

    // The MIDI mapping is asked for only after both initialize() calls have succeeded, so having
    // it vouches for component and controller too. It says nothing of the connection points.
    bool isReady() const { return processor != nullptr && midiMapping != nullptr; }

    /** Switches on the MIDI buses and every audio output, as a DAW does before it activates a plug-in. */
    void switchOnBuses()
    {
        using namespace Steinberg::Vst;

        // Only the first event bus of each direction is switched on, and audio inputs are left as
        // they are.
        for (const auto direction : { kInput, kOutput })
            component->activateBus (kEvent, direction, 0, true);

        for (Steinberg::int32 bus = 0; bus < component->getBusCount (kAudio, kOutput); ++bus)
            component->activateBus (kAudio, kOutput, bus, true);
    }

    // Call it before start(), as VST3 takes a new set-up only while the component is inactive.
    Steinberg::tresult setUp (double sampleRate, Steinberg::int32 maxSamples,
                              Steinberg::int32 sampleSize = Steinberg::Vst::kSample32,
                              Steinberg::int32 mode = Steinberg::Vst::kRealtime)
    {
        // The fields are filled by position, in an order that differs from that of the parameters.
        Steinberg::Vst::ProcessSetup setup { mode, sampleSize, maxSamples, sampleRate };
        return processor->setupProcessing (setup);
    }

    // Activation comes first, because VST3 allows processing to be switched on only in an active
    // component.
    void start()
    {
        component->setActive (true);
        processor->setProcessing (true);
    }

    /** The parameter that the controller maps a MIDI controller to, as a DAW asks for it. */
    std::optional<Steinberg::Vst::ParamID> parameterOf (int channel, int controllerNumber) const
    {
        Steinberg::Vst::ParamID id {};
        // Anything but kResultTrue becomes an empty optional, so that an unmapped controller is
        // not mistaken for parameter 0.
        return midiMapping->getMidiControllerAssignment (0, static_cast<Steinberg::int16> (channel),
                                                         static_cast<Steinberg::Vst::CtrlNumber> (controllerNumber), id)
                       == Steinberg::kResultTrue
                   ? std::optional (id)
                   : std::nullopt;
    }

    juce::DynamicLibrary library;
    bool entered = false;
    Steinberg::IPluginFactory* factory = nullptr;
    // Each of these pointers that is not null holds one reference, which the destructor releases;
    // a test that borrows one must not outlive this object with it.
    Steinberg::Vst::IComponent* component = nullptr;
    Steinberg::Vst::IAudioProcessor* processor = nullptr;
    Steinberg::Vst::IEditController* controller = nullptr;
    Steinberg::Vst::IMidiMapping* midiMapping = nullptr;
    Steinberg::Vst::IConnectionPoint *componentPoint = nullptr, *controllerPoint = nullptr;
};

} // namespace quarvel::test
