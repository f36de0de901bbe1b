#pragma once

// Choosing a group and one of its notes, for the note editor and the beat editor.
namespace quarvel
{
struct KeyMap;
class KeyMapStore;
class MyScrollableCombo;

inline constexpr int numNotes = 128;

/** The next note up (direction 1) or down (-1), wrapping round. */
int neighbourNote (int note, int direction);

/** The next note that way with the same instrument type. A note without a type stays. */
int neighbourOfSameType (const KeyMap&, int note, int direction);

/** Each preview is struck a little differently. */
int randomPreviewVelocity();

/** Replaces the combo's items with the groups, named after their key maps. */
void listGroups (MyScrollableCombo&, const KeyMapStore&);

/** Replaces the combo's items with the notes of a key map, which is null for a box that is in no group. */
void listNotes (MyScrollableCombo&, const KeyMap*);

/** Selects an id without reporting it. One that the combo does not offer is shown as its number. */
void showChoice (MyScrollableCombo&, int id);

} // namespace quarvel
