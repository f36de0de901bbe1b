#pragma once

#include "core/model/Box.h"

#include <utility>

// Operations on a whole box model, { "name", "description", "pages", "timeline" }. They serve the live model from
// inside BoxModel::edit, and copies of it on any thread.
namespace quarvel
{

/** Eight empty pages and an empty arrangement. */
juce::var makeDefaultLaunchpadData();

/** True for eight pages of 64 objects. The functions below rely on it. */
bool isLaunchpadData (const juce::var&);

/** The typed reader of a box model from outside: nothing when it has no list of pages, and otherwise a model that
    passes `isLaunchpadData`, with `notes` saying what of it could not be read. A pad of a page that is missing or is no
    list is empty, and so is one that holds null. A pad that holds something other than a record keeps its place as a
    box of unknown kind. A bar of the arrangement that is no record is empty. Every box's numbers are kept within
    their fields. */
std::optional<juce::var> readLaunchpadData (const juce::var& parsed, juce::StringArray& notes);

/** An id that is no box id gives an empty box. */
Box boxIn (const juce::var& launchpadData, int id);

/** The record of a box, to be changed in place. */
juce::DynamicObject& boxRecordIn (juce::var& launchpadData, int id);

/** Puts a deep copy of a record in a box's place, and points its "id", if it has one, there. */
void placeBox (juce::var& launchpadData, int id, const juce::var& record);

/** Pairs of (old id, new id). The first pair that matches applies, and only once, so pairs may form a swap. */
using BoxIdMapping = std::vector<std::pair<int, int>>;

/** Lets every choke list follow boxes that have moved. */
void remapChokeGroups (juce::var& launchpadData, const BoxIdMapping&);

/** Lets the arrangement's clips follow boxes that have moved. */
void remapTimelineRefs (juce::var& launchpadData, const BoxIdMapping&);

} // namespace quarvel
