/*
 * Tracks the selected clips and one focused cell, which may be empty. Changes to the list go
 * through select(), which puts the focus on the last clip; click() can also focus an empty cell
 * with nothing selected. After the timeline changes, refresh() replaces the stored copies with the
 * present slots.
 */
#include "timeline/editing/ClipSelection.h"

#include <algorithm>

namespace quarvel
{
void ClipSelection::clear()
{
    select ({});
}

void ClipSelection::select (ClipList clips)
{
    selected = std::move (clips);
    focused = selected.empty() ? std::nullopt : std::optional (selected.back());
}

void ClipSelection::click (const TimelineSlot& cell)
{
    // Read before clear(), which drops the focus. A second click on the focused cell thus
    // deselects it. The cell must not refer into this selection, as clear() would destroy it
    // before it is copied.
    const auto wasFocused = focused && focused->isSameClipAs (cell);
    clear();

    if (wasFocused)
        return;

    focused = cell;

    if (cell.occupied())
        selected = { cell };
}

void ClipSelection::toggle (const TimelineSlot& cell)
{
    if (! cell.occupied())
        return click (cell);

    auto clips = selected;

    // Erasing nothing means the clip was not selected, so it is added at the end and gets the
    // focus.
    if (std::erase_if (clips, [&] (const auto& clip) { return clip.isSameClipAs (cell); }) == 0)
        clips.push_back (cell);

    select (std::move (clips));
}

void ClipSelection::extendTo (const TimelineSlot& cell, const ResolvedTimeline& timeline)
{
    if (selected.empty())
        return click (cell);

    // The first selected clip is the fixed corner. The area spans both clips in full, whichever
    // comes first.
    const auto& anchor = selected.front();

    select (timeline.clips (std::min (anchor.startBar, cell.startBar), std::max (anchor.endBar, cell.endBar),
                            std::min (anchor.lane, cell.lane), std::max (anchor.lane, cell.lane)));
}

void ClipSelection::refresh (const ResolvedTimeline& timeline)
{
    ClipList kept;

    for (const auto& clip : selected)
        if (const auto& now = timeline.slotAt (clip.startBar, clip.lane);
            now.occupied() && now.startBar == clip.startBar)
            kept.push_back (now);

    if (! kept.empty() || ! focused || ! timeline.contains (focused->startBar, focused->lane))
        return select (std::move (kept));

    const auto cell = timeline.slotAt (focused->startBar, focused->lane);
    // Without this, click() would take the cell for a second click on the focus and drop it.
    clear();
    click (cell);
}
} // namespace quarvel
