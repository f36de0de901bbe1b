/*
 * Plays the host's side of VST3 automation: a test adds points, and the plug-in reads them back
 * through the SDK's interfaces. Adding a point finds or makes the queue of its parameter and
 * appends to it. The container owns the queues and ignores reference counts, so it must outlive
 * any use of the pointers that it hands out. Nothing empties it, so a block with other changes
 * needs a new object.
 */
#pragma once

#include <juce_core/juce_core.h>

// The SDK's header would set off these warnings in the tests' own build.
JUCE_BEGIN_IGNORE_WARNINGS_GCC_LIKE ("-Wnon-virtual-dtor", "-Wshadow", "-Wzero-as-null-pointer-constant",
                                     "-Wextra-semi", "-Wsign-conversion")
#include <pluginterfaces/vst/ivstparameterchanges.h>
JUCE_END_IGNORE_WARNINGS_GCC_LIKE

#include <memory>
#include <tuple>
#include <vector>

namespace quarvel::test
{

/** The host's parameter changes of one process call: a queue of points for each parameter. */
class ParameterChanges final : public Steinberg::Vst::IParameterChanges
{
public:
    class Queue final : public Steinberg::Vst::IParamValueQueue
    {
    public:
        explicit Queue (Steinberg::Vst::ParamID parameter) : id (parameter) {}

        Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override
        {
            *object = nullptr;
            // Callers must use the object through the type they were given: even a query for its
            // own interface is refused.
            return Steinberg::kNoInterface;
        }

        // Constant, as the vector that owns the queue decides its lifetime; a release by the
        // plug-in frees nothing.
        Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
        Steinberg::uint32 PLUGIN_API release() override { return 1; }

        Steinberg::Vst::ParamID PLUGIN_API getParameterId() override { return id; }
        Steinberg::int32 PLUGIN_API getPointCount() override { return static_cast<Steinberg::int32> (points.size()); }

        Steinberg::tresult PLUGIN_API getPoint (Steinberg::int32 index, Steinberg::int32& sampleOffset,
                                                Steinberg::Vst::ParamValue& value) override
        {
            // A bad index leaves both outputs as they were.
            if (index < 0 || static_cast<size_t> (index) >= points.size())
                return Steinberg::kInvalidArgument;

            std::tie (sampleOffset, value) = points[static_cast<size_t> (index)];
            return Steinberg::kResultTrue;
        }

        Steinberg::tresult PLUGIN_API addPoint (Steinberg::int32 sampleOffset, Steinberg::Vst::ParamValue value,
                                                Steinberg::int32& index) override
        {
            // The count before the append is the new point's index. Points are not sorted by
            // offset, so the order of the calls is the order that the plug-in sees.
            index = getPointCount();
            points.emplace_back (sampleOffset, value);
            return Steinberg::kResultTrue;
        }

    private:
        const Steinberg::Vst::ParamID id;
        std::vector<std::pair<Steinberg::int32, Steinberg::Vst::ParamValue>> points;
    };

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override
    {
        *object = nullptr;
        return Steinberg::kNoInterface;
    }

    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Steinberg::int32 PLUGIN_API getParameterCount() override { return static_cast<Steinberg::int32> (queues.size()); }

    Steinberg::Vst::IParamValueQueue* PLUGIN_API getParameterData (Steinberg::int32 index) override
    {
        return index >= 0 && static_cast<size_t> (index) < queues.size() ? queues[static_cast<size_t> (index)].get()
                                                                         : nullptr;
    }

    Steinberg::Vst::IParamValueQueue* PLUGIN_API addParameterData (const Steinberg::Vst::ParamID& id,
                                                                   Steinberg::int32& index) override
    {
        // Keeps one queue for each parameter: adding for 7, 9 and 7 again gives two queues, and
        // the third call returns index 0.
        for (size_t i = 0; i < queues.size(); ++i)
            if (queues[i]->getParameterId() == id)
                return index = static_cast<Steinberg::int32> (i), queues[i].get();

        index = getParameterCount();
        return queues.emplace_back (std::make_unique<Queue> (id)).get();
    }

    /** A point of a parameter's queue, in the order of the calls. */
    void add (Steinberg::Vst::ParamID id, int sampleOffset, double value)
    {
        // Takes the queue's index and then the point's; neither is needed here.
        Steinberg::int32 index = 0;
        addParameterData (id, index)->addPoint (sampleOffset, value, index);
    }

private:
    // Held by pointer, so that a queue already handed out stays where it is when the vector grows.
    std::vector<std::unique_ptr<Queue>> queues;
};

} // namespace quarvel::test
