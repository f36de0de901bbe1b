#pragma once

#include "timeline/editing/ClipSelection.h"

// The arranger's edits of the open project. Each is one undo step, and needs no window. Message thread.
namespace quarvel
{
class Box;
class Context;

/** A box as a clip of one bar, in the first cell. */
TimelineSlot clipOfBox (const Box&);

void commitClips (Context&, const ClipList& removed, const ClipList& added);

void copyClips (Context&, const ClipList&);
void cutClips (Context&, const ClipList&);

bool canPasteClips (const Context&, const ClipSelection&);
void pasteClips (Context&, const ClipSelection&);

/** Also switches off the markers that fall off the end. */
void trimTimeline (Context&, int numBars);

/** For a knob that is being turned, so it alone takes no undo snapshot. Does nothing when the clip is gone. */
void adjustSampleClip (Context&, int bar, int lane, const std::function<void (SampleClip&)>& change);

/** Selects the box of a single selected clip on the grid and turns to its page; otherwise selects no box. */
void showBoxPage (Context&, const ClipSelection&);
} // namespace quarvel
