/*
 * Carries out the arranger's edits on the Context: clips, clipboard, timeline length and box
 * selection. Edits of the arrangement go through editTimeline, and those that can be undone push
 * the undo history first. Cut and paste both end in commitClips, which makes the removal and the
 * addition a single step.
 */
#include "timeline/editing/ClipCommands.h"

#include "core/Context.h"
#include "core/arrangement/CellLabel.h"
#include "core/arrangement/ProjectTimeline.h"
#include "timeline/editing/TimelineClipboard.h"

namespace quarvel
{
namespace
{
void putOnClipboard (Context& context, const ClipList& clips)
{
    context.timelineClipboard = toClipboardRecords (clips);
}

// Shared by canPasteClips and pasteClips, so the check and the paste follow the same plan. No
// value means that nothing can be pasted.
std::optional<ClipList> clipsToPaste (const Context& context, const ClipSelection& selection)
{
    return planPaste (context.timelineClipboard, selection, *context.arrangement.snapshot(),
                      context.settings.get (setting::strictMode));
}
} // namespace

TimelineSlot clipOfBox (const Box& box)
{
    TimelineSlot clip;
    clip.clipKind = clip.boxKind = box.kind();
    clip.boxId = clip.voiceId = box.id();
    clip.group = box.group();
    clip.icon = box.icon();
    clip.colour = box.color();
    clip.label = wrapCellText (box.name());
    return clip;
}

void commitClips (Context& context, const ClipList& removed, const ClipList& added)
{
    // The push comes before the edit so that the history holds the state to return to.
    context.undoHistory.push();
    editTimeline (context, [&] (TimelineModel& model) { replaceClips (model, removed, added); });
}

void copyClips (Context& context, const ClipList& clips)
{
    context.undoHistory.push();
    putOnClipboard (context, clips);
}

void cutClips (Context& context, const ClipList& clips)
{
    putOnClipboard (context, clips);
    // commitClips does the push, so a second one here would make the cut two steps.
    commitClips (context, clips, {});
}

bool canPasteClips (const Context& context, const ClipSelection& selection)
{
    return clipsToPaste (context, selection).has_value();
}

void pasteClips (Context& context, const ClipSelection& selection)
{
    // Without a plan nothing is committed, and no undo step is left behind.
    if (const auto clips = clipsToPaste (context, selection))
        commitClips (context, {}, *clips);
}

void trimTimeline (Context& context, int numBars)
{
    context.undoHistory.push();
    editTimeline (context, [numBars] (TimelineModel& model) { model.setBarCount (numBars); });

    // The start is the index of a bar, counted from 0, while the end may equal the bar count. With
    // 32 bars, a start of 32 is switched off, an end of 32 stays and an end of 33 is switched off.
    // The stored positions are kept; only the active flags change.
    if (context.settings.get (setting::timelineStart) >= numBars)
        context.settings.set (setting::timelineStartActive, false);

    if (context.settings.get (setting::timelineEnd) > numBars)
        context.settings.set (setting::timelineEndActive, false);
}

void adjustSampleClip (Context& context, int bar, int lane, const std::function<void (SampleClip&)>& change)
{
    editTimeline (context,
                  [&] (TimelineModel& model)
                  {
                      // The clip is looked up again on each call, as it may have been removed
                      // since the knob was opened.
                      if (auto clip = model.getSampleClip (bar, lane))
                      {
                          change (*clip);
                          model.setSampleClip (bar, lane, *clip);
                      }
                  });
}

void showBoxPage (Context& context, const ClipSelection& selection)
{
    // Reset first, so that no clip or several clips leave no box selected.
    context.selection = {};

    if (selection.clips().size() == 1)
    {
        const auto boxId = selection.clips().front().boxId;
        const auto column = columnOfPad (padOfBox (boxId)), row = rowOfPad (padOfBox (boxId));
        context.settings.set (setting::pageNo, pageOfBox (boxId));
        // First and last corner are the same pad, which makes an area of one cell.
        context.selection = { column, row, column, row };
    }

    // Sent in both cases, since clearing the selection changes what is shown too.
    context.launchpadEvents.publish ({ LaunchpadEvent::refreshLeds });
}
} // namespace quarvel
