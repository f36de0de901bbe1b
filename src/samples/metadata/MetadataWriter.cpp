/*
 * Tags an audio file with a box description and replaces it only after the result has been
 * checked. writeSampleMetadata decodes the original first, turns the box into SampleMetadata and
 * has makeTaggedCopy build the new bytes in memory. replaceWithCopy then writes these to a
 * temporary file, where readsBack compares the audio and the description with what was expected.
 * The fields differ by format: WAV gets INFO and acid values, the others named text fields.
 */
#include "samples/metadata/MetadataWriter.h"

#include "core/files/SafeWrite.h"
#include "core/model/Box.h"
#include "music-tools/Keys.h"
#include "samples/audio/AudioFiles.h"
#include "samples/metadata/FieldNames.h"
#include "samples/metadata/FileMetadata.h"
#include "samples/metadata/FreeFormTags.h"
#include "samples/metadata/SampleMetadata.h"
#include "samples/metadata/WavTags.h"

namespace quarvel
{
namespace
{
constexpr int acidBeatsPerBar = 4;

// Dereferences the optionals unchecked, so it needs metadata from SampleMetadata::fromBox. That
// fills name, key and isLoop in every case, and obpm and length for loops.
juce::StringPairArray buildWavMetadata (const SampleMetadata& metadata)
{
    juce::StringPairArray fields;
    const auto setNumber = [&] (const char* name, int value) { fields.set (name, juce::String (value)); };

    if (metadata.name->isNotEmpty())
        fields.set (field::infoName, *metadata.name);

    fields.set (field::infoSoftware, metadata.toJson());

    if (*metadata.isLoop)
    {
        setNumber (field::acidTempo, *metadata.obpm);
        setNumber (field::acidNumerator, acidBeatsPerBar);
        setNumber (field::acidDenominator, acidBeatsPerBar);
        // fromBox does not check ranges, so the length is limited here before it is multiplied. A
        // length of 8 bars becomes 32 beats, and -3 becomes 0.
        setNumber (field::acidBeats, juce::jlimit (0, Box::maxBars, *metadata.length) * acidBeatsPerBar);
    }

    setNumber (field::acidRootNote, keyCodeToRootNote (*metadata.key));
    // The root note is written even for no key, as middle C, so this flag is what tells whether it
    // means anything.
    setNumber (field::acidRootSet, keyNameForCode (*metadata.key).isNotEmpty());
    // A sample has no loop value and so counts as a one-shot, as does a loop whose loop setting is
    // off.
    setNumber (field::acidOneShot, ! metadata.loop.value_or (false));
    return fields;
}

juce::StringPairArray buildAiffFields (const SampleMetadata& metadata)
{
    juce::StringPairArray fields;
    fields.set (field::description, metadata.toJson());
    return fields;
}

juce::StringPairArray buildVorbisComments (const SampleMetadata& metadata)
{
    // The description is stored under the same name as in AIFF, with a title and tempo added for
    // other programs.
    auto fields = buildAiffFields (metadata);

    if (metadata.name->isNotEmpty())
        fields.set (field::title, *metadata.name);

    if (*metadata.isLoop)
        fields.set (field::bpm, juce::String (*metadata.obpm));

    return fields;
}

std::optional<juce::MemoryBlock> makeTaggedCopy (const juce::File& file, const SampleMetadata& metadata)
{
    if (file.hasFileExtension ("wav"))
        return withWavTags (file, buildWavMetadata (metadata));

    const auto isAiff = file.hasFileExtension ("aif;aiff");
    return withFreeFormTags (file, isAiff ? buildAiffFields (metadata) : buildVorbisComments (metadata));
}

bool haveSameSamples (const AudioClip& a, const AudioClip& b)
{
    // Must come first: the comparison below reads a.length() floats from each channel of both
    // clips.
    if (a.sampleRate != b.sampleRate || a.numChannels() != b.numChannels() || a.length() != b.length())
        return false;

    // Compares bits, not values, so even 0.0 against -0.0 counts as a difference.
    for (int channel = 0; channel < a.numChannels(); ++channel)
        if (std::memcmp (a.buffer.getReadPointer (channel), b.buffer.getReadPointer (channel),
                         (size_t) a.length() * sizeof (float))
            != 0)
            return false;

    return true;
}

bool readsBack (const juce::File& copy, const AudioClip& audio, const SampleMetadata& metadata)
{
    const auto reader = openAudioFile (copy);

    // The description must come back as exactly the same text, so a field that was cut short or
    // altered fails here.
    if (reader == nullptr || readFileMetadata (copy, *reader).json != metadata.toJson())
        return false;

    const auto copiedAudio = decodeAudio (*reader);
    return copiedAudio && haveSameSamples (*copiedAudio, audio);
}

/** Returns the text of the stage that failed, or none. */
juce::String replaceWithCopy (const juce::File& file, const juce::MemoryBlock& bytes,
                              const std::function<bool (const juce::File&)>& isSound)
{
    // Both lambdas below set this as they go, so after a failure it names the last step that was
    // begun. A copy that was written but fails isSound is therefore reported as a failure to
    // write.
    juce::String stage;

    const auto write = [&] (juce::OutputStream& stream)
    {
        stage = "Failed to write audio data";
        stream.write (bytes.getData(), bytes.getSize());
        return juce::Result::ok();
    };

    const auto produce = [&] (const juce::File& copy)
    {
        stage = "Cannot create temp file for writing";

        if (writeNewFile (copy, write).failed() || ! isSound (copy))
            return juce::Result::fail (stage);

        // Set once the copy has passed, so a failure after this point is blamed on the move.
        stage = "Cannot move tagged file to original location";
        return juce::Result::ok();
    };

    // Before the copy is begun, the target itself was refused, and the reason says why.
    const auto replaced = replaceFile (file, produce);
    return replaced.wasOk() ? juce::String() : stage.isEmpty() ? replaced.getErrorMessage() : stage;
}
} // namespace

juce::String writeSampleMetadata (const juce::File& file, const juce::var& box, bool isLoop)
{
    if (! file.existsAsFile())
        return "File does not exist: " + file.getFullPathName();

    // Decoded before anything is written, because readsBack needs the original samples to compare
    // with the copy.
    const auto audio = decodeAudioFile (file);
    const auto extension = file.getFileExtension().toLowerCase();

    if (! audio)
        return "Cannot read audio file: " + file.getFullPathName();

    if (! isAudioFileExtension (file))
        return "Unsupported audio format for metadata writing: " + extension;

    const auto metadata = SampleMetadata::fromBox (box, isLoop);
    const auto tagged = makeTaggedCopy (file, metadata);

    if (! tagged)
        return "Failed to create audio writer for: " + extension;

    return replaceWithCopy (file, *tagged, [&] (const juce::File& copy) { return readsBack (copy, *audio, metadata); });
}

bool isAudioFileExtension (const juce::File& file)
{
    return file.hasFileExtension ("wav;ogg;flac;aiff;aif");
}

int keyCodeToRootNote (int keyCode)
{
    constexpr int middleC = 60;
    const auto name = keyNameForCode (keyCode);

    if (name.isEmpty())
        return middleC;

    // The position of a letter in the string is its distance from C in semitones. For F# that is 5
    // + 1, giving 66, and for Bb it is 11 - 1, giving 70. A name of one letter has the terminator
    // at index 1 and so no accidental.
    const auto accidental = name[1] == '#' ? 1 : (name[1] == 'b' ? -1 : 0);
    return middleC + juce::String ("C D EF G A B").indexOfChar (name[0]) + accidental;
}
} // namespace quarvel
