/*
 * Moves, copies, deletes and pastes boxes on the shown page by rewriting their records inside
 * `boxes.edit`. Pads come from a Placement or the selection and become box ids through the number
 * of the shown page. Moving and deleting silence the boxes before their records change, and a
 * change of records ends with a refresh of the controller's LEDs. Copying fills the clipboard that
 * pasting reads; its `fromCut` flag decides whether references to the old places follow the paste.
 */
#include "editor/grid/edits/GridEdits.h"

#include "plugin/OrvAudioProcessor.h"
#include "samples/SampleLoader.h"

namespace quarvel
{
namespace
{
int idOfPad (const Context& context, int pad)
{
    // The page is read on each call, so the same pad gives another id once the shown page changes.
    return boxIdAt (context.settings.get (setting::pageNo), pad);
}

/** Also in the lanes of the arrangement, whose voices are about to go or to get other audio. */
void silenceBox (OrvAudioProcessor& processor, int boxId)
{
    processor.loopPlayer.stopBox (boxId);

    // The box has a separate mirror voice for each group, and groups count from 1 up to and
    // including `numGroups`.
    for (int group = 1; group <= numGroups; ++group)
        processor.loopPlayer.stopBox (mirrorVoiceId (boxId, group));
}

void remapReferences (juce::var& data, const BoxIdMapping& mapping)
{
    remapChokeGroups (data, mapping);
    remapTimelineRefs (data, mapping);
}

void refreshLeds (Context& context)
{
    context.launchpadEvents.publish ({ LaunchpadEvent::refreshLeds });
}

/** From where each pasted box was cut to where it lands. A box that has meanwhile taken the old place, as after an
    undo, keeps what points there. */
BoxIdMapping movesOfCut (const Context& context, const Placement& placement)
{
    BoxIdMapping moves;

    for (const auto& step : placement.steps)
    {
        // `step.from` is an index into the clipboard's records here, whereas for `moveBoxes` it is
        // a pad.
        const auto oldId = readInt (context.boxClipboard.records[static_cast<size_t> (step.from)][boxKey::id], 0);

        if (isBoxId (oldId) && context.boxes.box (oldId).isEmpty())
            moves.emplace_back (oldId, idOfPad (context, step.toPad));
    }

    return moves;
}
} // namespace

void moveBoxes (OrvAudioProcessor& processor, const Placement& placement)
{
    auto& context = processor.context;
    BoxIdMapping moves;
    std::vector<std::pair<int, juce::var>> arrivals;

    for (const auto& step : placement.steps)
    {
        const auto from = idOfPad (context, step.from), to = idOfPad (context, step.toPad);
        silenceBox (processor, from);
        moves.emplace_back (from, to);
        // Taken before the edit empties any place. In a swap of pads 2 and 5, both records are in
        // hand by the time either pad is overwritten.
        arrivals.emplace_back (to, context.boxes.box (from).record());
    }

    // The voices go first: the edit rebuilds the arrangement, which looks for them in their new places.
    context.samples.moveBoxVoices (moves);
    context.boxes.edit (
        [&] (juce::var& data)
        {
            // Every old place is emptied before anything arrives. With the steps 1 to 2 and 2 to
            // 3, emptying pad 2 after box 1 had landed there would lose box 1.
            for (const auto& [from, to] : moves)
                placeBox (data, from, Box::makeRecord());

            for (const auto& [to, record] : arrivals)
                placeBox (data, to, record);

            remapReferences (data, moves);
        });

    refreshLeds (context);
}

void swapBoxes (OrvAudioProcessor& processor, int pad, int otherPad)
{
    moveBoxes (processor, { .steps = { { pad, otherPad }, { otherPad, pad } } });
}

void copySelectedBoxes (Context& context, bool isCut)
{
    const auto& selection = context.selection;

    if (selection.isEmpty())
        return;

    // Both ends of the selection count: columns 2 to 4 make 3 columns.
    BoxClipboard clipboard { .columns = selection.lastColumn - selection.firstColumn + 1,
                             .rows = selection.lastRow - selection.firstRow + 1,
                             .fromCut = isCut };

    // The steps of a paste find these records by their position in the list, so the order matters.
    for (const auto id : context.selectedBoxIds())
        clipboard.records.push_back (context.boxes.box (id).portableRecord());

    context.boxClipboard = std::move (clipboard);
}

void deleteSelectedBoxes (OrvAudioProcessor& processor)
{
    auto& context = processor.context;
    const auto ids = context.selectedBoxIds();

    if (ids.empty())
        return;

    for (const auto id : ids)
        silenceBox (processor, id);

    context.boxes.edit (
        [&] (juce::var& data)
        {
            for (const auto id : ids)
                placeBox (data, id, Box::makeRecord());
        });

    // Runs after the edit, when the deleted records no longer refer to their samples.
    context.releaseUnusedSamples();
    context.rebuildTimeline();
    refreshLeds (context);
}

void pasteBoxes (OrvAudioProcessor& processor, const Placement& placement)
{
    auto& context = processor.context;
    auto& clipboard = context.boxClipboard;
    // Worked out before the edit, because `movesOfCut` looks for old places that are still empty,
    // and the paste itself may fill them. The exchange clears the flag at once, so the next paste
    // gets an empty mapping and leaves references alone.
    const auto moves = std::exchange (clipboard.fromCut, false) ? movesOfCut (context, placement) : BoxIdMapping();

    context.boxes.edit (
        [&] (juce::var& data)
        {
            for (const auto& step : placement.steps)
                placeBox (data, idOfPad (context, step.toPad), clipboard.records[static_cast<size_t> (step.from)]);

            remapReferences (data, moves);
        });

    for (const auto& step : placement.steps)
    {
        // The box is read back after the edit, since the loader needs the id of its new place.
        if (const auto box = context.boxes.box (idOfPad (context, step.toPad)); playsAudioFile (box.kind()))
        {
            context.appendReportLine ("Pasting, type: " + juce::String (static_cast<int> (box.kind())));
            processor.sampleLoader.loadFileIntoBox (box.id());
        }
    }

    refreshLeds (context);
}
} // namespace quarvel
