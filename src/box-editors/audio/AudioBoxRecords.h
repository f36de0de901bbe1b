#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// What the sample and loop editors work out about a box. None of it needs a window. Message thread.
namespace quarvel
{
class Box;
class Context;

/** The tempo that a loop box plays at, and the one that its file was recorded at. */
int playedBpm (const Box&);
double recordedBpm (const Box&);

/** The box's name with its present key, where that stands in it as a word, replaced by another or by none (0).
    The first word never counts, and neither does the last of a sample. */
juce::String nameForKey (const Box&, int newKey);

/** The box ids in a comma-separated list, in its order and without anything else that it holds. */
std::vector<int> parseBoxIds (const juce::String&);
juce::String joinBoxIds (const std::vector<int>&);
juce::var toArray (const std::vector<int>&);

/** What the next new box of this kind inherits from this one. */
juce::NamedValueSet templateValuesOf (const Context&, const Box&);

/** After a box has been given another file: a sample keeps its conversion, while a loop drops it and is set to the
    project's tempo if "autoConvertTempo" is on. Returns true if the new file's audio must be converted. */
bool resetConversionForNewFile (Context&, int boxId);

/** Writes what is known of a box's audio to the developer log. */
void boxDebugDump (Context&, int boxId);

} // namespace quarvel
