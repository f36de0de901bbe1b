#pragma once

#include "editor/grid/edits/BoxPlacement.h"

// Rearranging the boxes of the shown page. Voices, choke lists and the arrangement follow the boxes. The caller takes
// the undo snapshot and sees to the selection. Message thread.
namespace quarvel
{
class OrvAudioProcessor;

/** All boxes are lifted before any is put down, so the steps may overlap or form a swap. */
void moveBoxes (OrvAudioProcessor&, const Placement&);
void swapBoxes (OrvAudioProcessor&, int pad, int otherPad);

/** Leaves the clipboard as it is when nothing is selected. */
void copySelectedBoxes (Context&, bool isCut);
void deleteSelectedBoxes (OrvAudioProcessor&);

/** Carries out a plan of `planBoxPaste`. The first paste after a cut is a move; later ones are copies. */
void pasteBoxes (OrvAudioProcessor&, const Placement&);
} // namespace quarvel
