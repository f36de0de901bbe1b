/*
 * Builds the record that sets up a box for an audio file, from the file's name, the slot's header
 * values and the metadata embedded in it. describeSample() fills the record in layers, and their
 * order decides which source wins. Tempo comes before length, since guessBars() needs it, and the
 * whole-bar check comes last, on the final values. A file without audio gets an error record
 * instead.
 */
#include "samples/boxes/SampleDescription.h"

#include "core/Context.h"
#include "core/files/StoredPaths.h"
#include "music-tools/InstrumentCode.h"
#include "music-tools/Tools.h"
#include "samples/InstrumentCategories.h"
#include "samples/metadata/SampleMetadata.h"

namespace quarvel
{
namespace
{
// Four beats at 120 bpm last 2 seconds.
double barSeconds (double bpm, int beatsPerBar)
{
    return beatsPerBar * 60.0 / bpm;
}

void describeFile (SampleFile& record, const juce::File& file)
{
    record.processed = true;
    record.filePath = file.getFullPathName();
    record.fileName = file.getFileNameWithoutExtension();
    record.extension = file.getFileExtension();
    record.fileSize = file.getSize();
    record.sizeText = juce::File::descriptionOfSizeInBytes (record.fileSize);
}

// Everything but effects is taken for a loop until the embedded description says otherwise.
void applyName (SampleFile& record, const FileNameInfo& name)
{
    record.loop = name.type != InstrumentCode::effects;
    record.name = name.name;
    record.group = name.group;
    record.color = name.colour;
    record.icon = name.icon;
    record.instrument = instrumentCodeForType (name.type);
    record.key = keyCodeForName (name.key);
}

// Fields that are absent keep their value, so this must follow the guesses.
void applyEmbedded (SampleFile& record, const SampleMetadata& embedded)
{
    record.name = embedded.name.value_or (record.name);
    record.icon = embedded.icon.value_or (record.icon);
    record.color = embedded.color.value_or (record.color);
    record.instrument = embedded.instrument.value_or (record.instrument);
    record.key = embedded.key.value_or (record.key);
    record.group = embedded.group.value_or (record.group);
    record.length = embedded.length.value_or (record.length);
    // Both tempos become the recorded one; without an embedded value, `bpm` falls back to the
    // `obpm` already in the record.
    record.bpm = record.obpm = embedded.obpm.value_or (record.obpm);
    record.loop = embedded.loop.value_or (record.loop);
}
} // namespace

ProjectTempo ProjectTempo::of (const Context& context)
{
    return { (int) context.settings.get (setting::bpm), context.settings.get (setting::timeSigNumerator) };
}

SampleFile describeSample (const juce::File& file, const SampleSlot& slot, ProjectTempo project)
{
    if (slot.length == 0)
        return describeFailure (file);

    SampleFile record;
    describeFile (record, file);
    applyName (record, Tools::analyseFileName (record.filePath, project.bpm));

    // The slot's key signature counts only when the name gave no key.
    if (record.key == 0)
        record.key = parseKeyName (slot.keySignature);

    record.lengthSamples = slot.length;
    record.seconds = slot.seconds;
    record.metadataBpm = slot.acidTempo;
    record.bpm = (int) Tools::guessBpm (record.filePath, slot.acidTempo, project.bpm, slot.seconds);
    record.obpm = record.bpm;
    record.length = guessBars (slot.seconds, record.bpm, project.beatsPerBar);

    applyEmbedded (record, SampleMetadata::fromJson (slot.metadataJson));
    // Measured after the embedded values are in, so a tempo or length from there is checked
    // against the real duration too.
    record.notWholeBars = ! isWholeBarLength (project, record.bpm, record.seconds, record.length);
    return record;
}

// Names the file by its stored path, as the error lines of BoxLoader do.
SampleFile describeFailure (const juce::File& file)
{
    return SampleFile ("The file '" + toStoredPath (file) + "' cannot be loaded.");
}

// At 120 bpm in four, 8 seconds are 4 bars; 10 seconds round to 5, which is in the list and gives
// 4 as well. Half a second rounds to 0 and is raised to 1.
int guessBars (double seconds, int bpm, int beatsPerBar)
{
    // A bar more than a usual length is taken for the tail of a reverb or a delay.
    constexpr int lengthsWithTail[] { 3, 5, 9, 13, 17 };

    const auto bars = (int) std::lround (seconds / barSeconds (bpm, beatsPerBar));
    return std::ranges::count (lengthsWithTail, bars) > 0 ? bars - 1 : std::max (bars, 1);
}

bool isWholeBarLength (ProjectTempo project, double bpm, double seconds, int bars)
{
    // Relative to the expected duration: for 4 bars of 2 seconds, 8.0005 seconds pass and 8.001 do
    // not.
    constexpr double tolerance = 0.0001;
    return std::abs (1.0 - seconds / (bars * barSeconds (bpm, project.beatsPerBar))) < tolerance;
}
} // namespace quarvel
