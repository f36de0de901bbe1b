#pragma once

#include "core/model/BoxKind.h"
#include "core/settings/Setting.h"

#include <vector>

// Making, clearing and converting boxes. None of it needs a window or pushes an undo step. Message thread.
namespace quarvel
{
class Context;
class OrvAudioProcessor;
class Settings;

/** The record of a new note, beat, sample or loop box, from the template of its kind. Other kinds have no template. */
juce::var makeBoxRecord (const Settings&, BoxKind, int boxId);

/** Changes keys of a box in one edit. A void value removes its key. */
void changeBox (Context&, int boxId, const juce::NamedValueSet&);

/** Changes keys of a template, such as `setting::lastNote`. A void value removes its key. */
void rememberInTemplate (Settings&, Setting<juce::var> boxTemplate, const juce::NamedValueSet&);

/** Silences a box and leaves nothing of it but its empty kind. */
void clearBox (OrvAudioProcessor&, int boxId);

/** Turns a loop box into a sample box, which sounds as the loop did. */
void convertToSample (OrvAudioProcessor&, int boxId);

/** Turns sample boxes into loop boxes, at the project's tempo if "autoConvertTempo" is on. A box whose file cannot be
    read stays as it is, and `refused` gets a line on why. Returns those whose audio must be converted again. */
std::vector<int> convertToLoops (OrvAudioProcessor&, const std::vector<int>& boxIds, juce::StringArray& refused);

} // namespace quarvel
