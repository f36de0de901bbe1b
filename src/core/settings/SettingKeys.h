/*
 * Builds the settings table during static initialisation: each declaration appends one row and
 * keeps its index as a typed key. The variables are inline, so the program has one table however
 * many files include this header. The order of the lines is the order of the rows. Settings sizes
 * its atomic copies from the table when it is constructed, so a key must be declared before the
 * first instance exists. The C++ type of the first value fixes how the setting is stored, read and
 * limited.
 */
#pragma once

#include "core/model/BoxIds.h"
#include "core/settings/Setting.h"

namespace quarvel
{

/** The values of "panelType". */
namespace panel
{
inline constexpr int controller = 1;
inline constexpr int instrument = 2;
inline constexpr int developer = 4; ///< an empty window
} // namespace panel

inline constexpr const char* defaultProjectName = "New Project";
inline constexpr const char* defaultProjectNotes = "You can add your project notes here.";
inline constexpr const char* projectExtension = ".qvx";

/** The settings table: each key with its type, its first value and its rules. */
namespace setting
{
using Text = juce::String;

// clang-format off
// The project properties, in the order they are saved.
inline const auto fileName            = declareSetting ("fileName", Text (defaultProjectName) + projectExtension, { .project = true });
// Empty until initDefaultSettings stores the documents folder.
inline const auto docFolder           = declareSetting ("docFolder", Text(), { .project = true });
inline const auto launchpadType       = declareSetting ("launchpadType", 1, { .min = 1, .max = 4, .project = true }); // no controller to a keyboard
// Counts from 0, so the last page is numPages - 1.
inline const auto pageNo              = declareSetting ("pageNo", 0, { .min = 0, .max = numPages - 1, .project = true });
// The default is written 100.0 so that the row holds a double and 97.5 survives. Zero or less is
// ignored and the old tempo stays, while 0.5 is raised to 1 and 1200 lowered to 999.
inline const auto bpm                 = declareSetting ("bpm", 100.0, { .min = 1, .max = 999, .positive = true, .project = true });
// Not marked positive, because 0 is a volume of its own; -5 is limited to 0 rather than ignored.
inline const auto sampleOverallVol    = declareSetting ("sampleOverallVol", 100, { .min = 0, .max = 200, .project = true });
inline const auto projectNotes        = declareSetting ("projectNotes", Text (defaultProjectNotes), { .project = true });
// Both halves of the signature ignore 0 and less, so neither can become 0. They are ints: 4.9 is
// cut to 4.
inline const auto timeSigNumerator    = declareSetting ("timeSigNumerator", 4, { .min = 1, .max = 128, .positive = true, .project = true });
inline const auto timeSigDenominator  = declareSetting ("timeSigDenominator", 4, { .min = 1, .max = 128, .positive = true, .project = true });
inline const auto latencyCom          = declareSetting ("latencyCom", true, { .project = true });
inline const auto fade                = declareSetting ("fade", 3, { .project = true });
inline const auto minTimelineLen      = declareSetting ("minTimelineLen", 16, { .min = 1, .max = 999, .project = true });
inline const auto timelineActive      = declareSetting ("timelineActive", false, { .project = true });
inline const auto timelineStartActive = declareSetting ("timelineStartActive", false, { .project = true });
// Rules look at one setting at a time, so start and end are each limited to 0 to 999 without being
// compared.
inline const auto timelineStart       = declareSetting ("timelineStart", 0, { .min = 0, .max = 999, .project = true });
inline const auto timelineEndActive   = declareSetting ("timelineEndActive", false, { .project = true });
inline const auto timelineEnd         = declareSetting ("timelineEnd", 0, { .min = 0, .max = 999, .project = true });
inline const auto strictMode          = declareSetting ("strictMode", false, { .project = true });
inline const auto relativePaths       = declareSetting ("relativePaths", false, { .project = true });
inline const auto timelineLoop        = declareSetting ("timelineLoop", false, { .project = true });
// The empty braces make every flag false. Element 0 of the array is the setting "muteGroup1".
inline const auto muteGroup           = declareSettings<numGroups, bool> ("muteGroup#", {}, { .project = true });
inline const auto soloGroup           = declareSettings<numGroups, bool> ("soloGroup#", {}, { .project = true });
inline const auto muteSample          = declareSettings<4, bool> ("muteSample#", {}, { .project = true });
inline const auto soloSample          = declareSettings<4, bool> ("soloSample#", {}, { .project = true });

// The instance, its controller and its MIDI output
inline const auto instanceId           = declareSetting ("instanceId", 0);
inline const auto standalone           = declareSetting ("standalone", false);
inline const auto panelType            = declareSetting ("panelType", panel::controller);
inline const auto channelNo            = declareSetting ("channelNo", 10, { .min = 1, .max = 16 });
// 0 is allowed here besides the groups from 1, whereas beatGroup below starts at 1.
inline const auto groupNo              = declareSetting ("groupNo", 1, { .min = 0, .max = numGroups });
inline const auto ctrlColor            = declareSetting ("ctrlColor", 41);
inline const auto kbdPartNo            = declareSetting ("kbdPartNo", 0);
inline const auto blockControllerInput = declareSetting ("blockControllerInput", false);
inline const auto notePreview          = declareSetting ("notePreview", false);
// Element 0 is "group1ch" and starts at 4, element 7 is "group8ch" and starts at 11. Were
// numGroups raised without adding values here, the further ones would be 0, which the constructor
// of Settings limits to channel 1.
inline const auto groupChannel         = declareSettings<numGroups, int> ("group#ch", { 4, 5, 6, 7, 8, 9, 10, 11 }, { .min = 1, .max = 16 });
inline const auto groupName            = declareSettings<numGroups, Text> ("group#name", {});

// What is open, and what the editors remember
inline const auto boxEdited               = declareSetting ("boxEdited", false);
inline const auto pageEdited              = declareSetting ("pageEdited", false);
inline const auto timelineEdited          = declareSetting ("timelineEdited", false);
inline const auto mediaExplorerActive     = declareSetting ("mediaExplorerActive", false);
inline const auto timelineTempStartActive = declareSetting ("timelineTempStartActive", false);
// A double, unlike timelineStart: 2.75 is kept here, where an int setting would cut it to 2.
inline const auto timelineTempStart       = declareSetting ("timelineTempStart", 0.0);
// The bare name, while the default of fileName has the extension added.
inline const auto newProjectName          = declareSetting ("newProjectName", Text (defaultProjectName));
inline const auto projectLoaded           = declareSetting ("project_loaded", false);
inline const auto autoPlayNote            = declareSetting ("auto_play_note", true);
inline const auto lastStopGroup           = declareSetting ("lastStopGroup", 1);
inline const auto lastBoxNo               = declareSetting ("lastBoxNo", 0);
inline const auto beatGroup               = declareSetting ("beatGroup", 1, { .min = 1, .max = numGroups });
// A text although it looks like a number, so no limits apply and "007" keeps its zeros.
inline const auto lastCollectionId        = declareSetting ("lastCollectionId", Text ("1"));
// Has no minimum of its own, as the first value of -1 must pass the rules too.
inline const auto lastBeatPresetId        = declareSetting ("lastBeatPresetId", -1);
inline const auto lastBeatVariantId       = declareSetting ("lastBeatVariantId", -1);
inline const auto offsetSteps             = declareSetting ("offsetSteps", 16.0);
inline const auto clickVelocity           = declareSettings<3, int> ("click#", { 100, 127, 70 });
// Limited rather than ignored: 0 becomes 1 and 9 becomes 3.
inline const auto renderFormat            = declareSetting ("renderFormat", 1, { .min = 1, .max = 3 });
inline const auto renderBitrate           = declareSetting ("renderBitrate", 256);
// A void default fixes no type, so the row takes a clone of whatever it is given, and the type may
// differ from one set to the next.
inline const auto tmp                     = declareSetting ("tmp", juce::var());

// The records that new boxes start from
inline const auto lastNote   = declareSetting ("lastNote", juce::var());
inline const auto lastBeat   = declareSetting ("lastBeat", juce::var());
inline const auto lastSample = declareSetting ("lastSample", juce::var());
inline const auto lastLoop   = declareSetting ("lastLoop", juce::var());

// Kept in config.ini
inline const auto theme            = declareSetting ("theme", Text());
// In hundredths of a percent, so 10000 is 100%. The limits equal the first and last of zoomSteps
// and must change with them, or a step beyond them would be limited to another scale.
inline const auto windowScale      = declareSetting ("windowScale", 10000, { .min = 7500, .max = 50000 });
inline const auto autoConvertTempo = declareSetting ("autoConvertTempo", true);
inline const auto lastLoopFolder   = declareSetting ("lastLoopFolder", Text());
inline const auto lastSampleFolder = declareSetting ("lastSampleFolder", Text());
// clang-format on
} // namespace setting

} // namespace quarvel
