/*
 * Builds, repairs, checks and edits a whole box model, held as nested vars: a list of pages, each
 * a list of pad records, beside the bars of the arrangement. Data from outside goes through
 * `readLaunchpadData`, which hands each page to `readPage` and each pad to `readPad`, and so gets
 * the full shape that the in-place edits count on. Copies of a var share their list or object, so
 * what is written through `slotOf` and `elementsOf` lands in the model that was passed in.
 */
#include "core/model/LaunchpadData.h"

#include "core/arrangement/TimelineModel.h"

namespace quarvel
{
namespace
{
constexpr int defaultBars = 16;

// Calls the factory anew for each element. Copies of a single var would share one record, and a
// change to one pad would show in all of them.
template <typename Factory>
juce::var arrayOf (int size, Factory makeElement)
{
    juce::Array<juce::var> elements;

    for (int i = 0; i < size; ++i)
        elements.add (makeElement());

    return elements;
}

// The pad's place in its page, to be written through: id 65 is page 1, pad 0. It needs a valid id
// and a model that passes `isLaunchpadData`, as the list is dereferenced unchecked outside debug
// builds.
juce::var& slotOf (juce::var& launchpadData, int id)
{
    jassert (isBoxId (id));
    return elementAt (launchpadData[modelKey::pages], pageOfBox (id)).getArray()->getReference (padOfBox (id));
}

// Looks an id up once and leaves it alone if no pair has it. With the pairs (3, 7) and (7, 3), a 3
// becomes 7 and is not turned back.
void remap (juce::var& id, const BoxIdMapping& mapping)
{
    const auto match = std::ranges::find (mapping, readInt (id, 0), &BoxIdMapping::value_type::first);

    if (match != mapping.end())
        id = match->second;
}

// The elements can be changed even though the var is const, which the remap functions rely on.
// Anything but a list gives an empty span, so loops over it do nothing.
std::span<juce::var> elementsOf (const juce::var& array)
{
    auto* elements = array.getArray();
    return elements != nullptr ? std::span (elements->begin(), elements->end()) : std::span<juce::var>();
}

juce::String placeOf (int page, int pad)
{
    return "Page: " + juce::String (page + 1) + ", box: " + juce::String (pad + 1);
}

/** A pad as the model holds it, and what was wrong with it, if anything. */
std::pair<juce::var, juce::String> readPad (const juce::var& stored)
{
    if (isRecord (stored))
    {
        // This shares the stored object and does not copy it; the clone made in
        // `readLaunchpadData` is what keeps the caller's data unchanged.
        auto record = stored;
        Box::keepNumbersInReach (record);
        return { std::move (record), {} };
    }

    if (stored.isVoid())
        return { Box::makeRecord(), "held nothing, and is empty" };

    // A record without a type, which keeps the pad from being filled over what it held.
    return { makeRecord(), "held no box, and is kept as a box of unknown kind" };
}

// Gives exactly 64 records, whatever was stored. A first page of 60 yields the note "Page: 1 held
// 60 of 64 boxes, and the rest are empty", and pads 60 to 63 are filled without notes of their
// own.
juce::var readPage (const juce::var& stored, int page, juce::StringArray& notes)
{
    if (! stored.isArray())
    {
        notes.add ("Page: " + juce::String (page + 1) + (stored.isVoid() ? " was missing" : " held no boxes")
                   + ", and is empty");
        return arrayOf (padsPerPage, [] { return Box::makeRecord(); });
    }

    const auto name = "Page: " + juce::String (page + 1) + " held " + juce::String (stored.size());

    if (stored.size() < padsPerPage)
        notes.add (name + " of " + juce::String (padsPerPage) + " boxes, and the rest are empty");
    else if (stored.size() > padsPerPage)
        notes.add (name + " boxes, and only the first " + juce::String (padsPerPage) + " were read");

    juce::Array<juce::var> pads;

    for (int pad = 0; pad < padsPerPage; ++pad)
    {
        const auto& element = elementAt (stored, pad);
        auto [record, fault] = readPad (element);

        // A short page is said once, above.
        if (fault.isNotEmpty() && pad < stored.size())
            notes.add (placeOf (page, pad) + ": " + fault);

        pads.add (std::move (record));
    }

    return pads;
}
} // namespace

std::optional<juce::var> readLaunchpadData (const juce::var& parsed, juce::StringArray& notes)
{
    if (! isRecord (parsed) || ! parsed[modelKey::pages].isArray())
        return {};

    // What the copy holds may be changed in place.
    auto data = parsed.clone();
    const auto storedPages = data[modelKey::pages];

    if (storedPages.size() > numPages)
        notes.add ("Only the first " + juce::String (numPages) + " of " + juce::String (storedPages.size())
                   + " pages were read");

    // A fresh list, so that the count comes out at eight: pages past the end of the stored list
    // are read as missing, and surplus ones are dropped.
    juce::Array<juce::var> pages;

    for (int page = 0; page < numPages; ++page)
        pages.add (readPage (elementAt (storedPages, page), page, notes));

    // Not setProperty, which keeps a value that it takes for equal: to JUCE, true equals any record.
    *data.getDynamicObject()->getProperties().getVarPointer (modelKey::pages) = pages;

    if (auto* bars = data[modelKey::timeline].getArray())
    {
        // Counted before the loop below, which replaces the faulty bars and would leave nothing to
        // count.
        const auto faulty = std::ranges::count_if (*bars, [] (const juce::var& bar) { return ! isRecord (bar); });

        for (auto& bar : *bars)
        {
            if (! isRecord (bar))
                bar = makeRecord();

            TimelineModel::keepNumbersInReach (bar);
        }

        if (faulty > 0)
            notes.add (faulty == 1
                           ? juce::String ("A bar of the arrangement could not be read, and is empty")
                           : juce::String (faulty) + " bars of the arrangement could not be read, and are empty");
    }
    else if (data.hasProperty (modelKey::timeline))
    {
        // A model without a timeline is valid, so the key is simply removed. One that never had
        // the key gets no note.
        data.getDynamicObject()->removeProperty (modelKey::timeline);
        notes.add ("The arrangement could not be read, and is empty");
    }

    return data;
}

juce::var makeDefaultLaunchpadData()
{
    const auto emptyPage = [] { return arrayOf (padsPerPage, [] { return Box::makeRecord(); }); };
    const auto emptyBar = [] { return makeRecord ({ { "l", arrayOf (numGroups, [] { return 0; }) } }); };

    return makeRecord ({ { "name", "Default Launchpad data" },
                         { "description", "" },
                         { modelKey::pages, arrayOf (numPages, emptyPage) },
                         { modelKey::timeline, arrayOf (defaultBars, emptyBar) } });
}

// Looks at the pages alone; neither the timeline nor what the records hold is checked. Something
// that is no list has size 0 and fails.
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

    // The box shares the model's record, so later changes made in place show through it.
    return { elementAt (elementAt (launchpadData[modelKey::pages], pageOfBox (id)), padOfBox (id)), id };
}

juce::DynamicObject& boxRecordIn (juce::var& launchpadData, int id)
{
    return *slotOf (launchpadData, id).getDynamicObject();
}

void placeBox (juce::var& launchpadData, int id, const juce::var& record)
{
    // Anything that is no record empties the pad, which keeps the model valid.
    auto copy = isRecord (record) ? record.clone() : Box::makeRecord();

    // Only an "id" that is already there is rewritten: a record copied from box 3 to box 70 then
    // says 70.
    if (copy.hasProperty (boxKey::id))
        copy.getDynamicObject()->setProperty (boxKey::id, id);

    slotOf (launchpadData, id) = std::move (copy);
}

void remapChokeGroups (juce::var& launchpadData, const BoxIdMapping& mapping)
{
    // Only sample and loop boxes are followed; a choke list in a box of another kind stays as it
    // is.
    for (int id = 1; id <= numBoxes; ++id)
        if (const auto box = boxIn (launchpadData, id); playsAudioFile (box.kind()))
            for (auto& choked : elementsOf (box[boxKey::choke]))
                remap (choked, mapping);
}

void remapTimelineRefs (juce::var& launchpadData, const BoxIdMapping& mapping)
{
    for (const auto& bar : elementsOf (launchpadData[modelKey::timeline]))
    {
        // The entries of "l" are box ids themselves, while those of "s" are records with the id
        // under "i".
        for (auto& loopClip : elementsOf (bar["l"]))
            remap (loopClip, mapping);

        // The pointer cannot be null here, as the property was just found.
        for (const auto& sampleClip : elementsOf (bar["s"]))
            if (sampleClip.hasProperty ("i"))
                remap (*sampleClip.getDynamicObject()->getProperties().getVarPointer ("i"), mapping);
    }
}

} // namespace quarvel
