#include "core/model/LaunchpadData.h"

namespace quarvel
{
namespace
{
constexpr int defaultBars = 16;

template <typename Factory>
juce::var arrayOf (int size, Factory makeElement)
{
    juce::Array<juce::var> elements;

    for (int i = 0; i < size; ++i)
        elements.add (makeElement());

    return elements;
}

juce::var& slotOf (juce::var& launchpadData, int id)
{
    jassert (isBoxId (id));
    return elementAt (launchpadData[modelKey::pages], pageOfBox (id)).getArray()->getReference (padOfBox (id));
}

void remap (juce::var& id, const BoxIdMapping& mapping)
{
    const auto match = std::ranges::find (mapping, readInt (id, 0), &BoxIdMapping::value_type::first);

    if (match != mapping.end())
        id = match->second;
}

std::span<juce::var> elementsOf (const juce::var& array)
{
    auto* elements = array.getArray();
    return elements != nullptr ? std::span (elements->begin(), elements->end()) : std::span<juce::var>();
}
} // namespace

juce::var makeDefaultLaunchpadData()
{
    const auto emptyPage = [] { return arrayOf (padsPerPage, [] { return Box::makeRecord(); }); };
    const auto emptyBar = [] { return makeRecord ({ { "l", arrayOf (numGroups, [] { return 0; }) } }); };

    return makeRecord ({ { "name", "Default Launchpad data" },
                         { "description", "" },
                         { modelKey::pages, arrayOf (numPages, emptyPage) },
                         { modelKey::timeline, arrayOf (defaultBars, emptyBar) } });
}

bool isLaunchpadData (const juce::var& data)
{
    const auto isPage = [] (const juce::var& page)
    { return page.size() == padsPerPage && std::ranges::all_of (elementsOf (page), isRecord); };

    const auto pages = elementsOf (data[modelKey::pages]);
    return pages.size() == numPages && std::ranges::all_of (pages, isPage);
}

Box boxIn (const juce::var& launchpadData, int id)
{
    if (! isBoxId (id))
        return {};

    return { elementAt (elementAt (launchpadData[modelKey::pages], pageOfBox (id)), padOfBox (id)), id };
}

juce::DynamicObject& boxRecordIn (juce::var& launchpadData, int id)
{
    return *slotOf (launchpadData, id).getDynamicObject();
}

void placeBox (juce::var& launchpadData, int id, const juce::var& record)
{
    auto copy = isRecord (record) ? record.clone() : Box::makeRecord();

    if (copy.hasProperty (boxKey::id))
        copy.getDynamicObject()->setProperty (boxKey::id, id);

    slotOf (launchpadData, id) = std::move (copy);
}

void remapChokeGroups (juce::var& launchpadData, const BoxIdMapping& mapping)
{
    for (int id = 1; id <= numBoxes; ++id)
        if (const auto box = boxIn (launchpadData, id); playsAudioFile (box.kind()))
            for (auto& choked : elementsOf (box[boxKey::choke]))
                remap (choked, mapping);
}

void remapTimelineRefs (juce::var& launchpadData, const BoxIdMapping& mapping)
{
    for (const auto& bar : elementsOf (launchpadData[modelKey::timeline]))
    {
        for (auto& loopClip : elementsOf (bar["l"]))
            remap (loopClip, mapping);

        for (const auto& sampleClip : elementsOf (bar["s"]))
            if (sampleClip.hasProperty ("i"))
                remap (*sampleClip.getDynamicObject()->getProperties().getVarPointer ("i"), mapping);
    }
}

} // namespace quarvel
