/*
 * Damages short audio files and then decodes, tags, plays and edits them. The fixture builds the
 * undamaged sources once per test; each round takes one through mutated, which writes the damaged
 * copy to a folder that it empties first. The first test works on that file directly, while the
 * other two pass it to load, which opens it in two boxes of a rig before they are played. Rounds
 * return whether the file could be decoded or gave box 1 a voice, so damage that stops a file from
 * loading is an ordinary result and not a failure.
 */
#include "hostile/Mutator.h"
#include "hostile/Tour.h"
#include "media-explorer/analysis/MediaFileAnalyser.h"
#include "samples/SampleTools.h"
#include "samples/audio/AudioFiles.h"
#include "samples/audio/AudioWriter.h"
#include "samples/metadata/FieldNames.h"
#include "samples/metadata/FreeFormTags.h"
#include "samples/metadata/MetadataWriter.h"
#include "samples/metadata/SampleMetadata.h"
#include "samples/metadata/WavTags.h"

#include <gtest/gtest.h>

namespace quarvel::test
{
namespace
{
/** Short files of every format, tagged as loops where the format allows it. */
class AudioFuzz : public testing::Test
{
protected:
    AudioFuzz()
    {
        const auto tone = sine (440.0, 0.02, tourRate);

        for (const auto* name : { "sound.wav", "sound.aiff", "sound.flac", "sound.ogg" })
        {
            sources.push_back (writeAudio (home().getChildFile (name), tone, tourRate));
            EXPECT_EQ (writeSampleMetadata (sources.back(), box, true), "");
        }

        constexpr size_t formatOffset = 8;
        auto floats = bytesOf (writeAudio (home().getChildFile ("float.wav"), tone, tourRate));
        // The chunk's name and size take 4 bytes each, so its body, which begins with the format
        // tag, lies 8 bytes after the match.
        const auto format = floats.find ("fmt ") + formatOffset;
        // Tag 3 means floating point, and the bits per sample lie 14 bytes into the body. Each
        // replacement puts 2 bytes in place of 2, so nothing behind them moves.
        floats.replace (format, 2, stored (3, 2)).replace (format + 14, 2, stored (32, 2));
        sources.push_back (writeBytes (home().getChildFile ("float.wav"), floats));

        // The two rates are those of different versions of MPEG, with frames of different layouts.
        for (const auto rate : { 44100.0, 22050.0 })
        {
            sources.push_back (home().getChildFile (juce::String (rate) + ".mp3"));
            EXPECT_TRUE (writeMp3File (sources.back(), sine (3000.0, 0.03, rate), rate, 64).wasOk());
        }
    }

    /** A file with a hostile description, a hostile chunk or damaged bytes. */
    juce::File mutated (Mutator& mutator) const
    {
        const auto& source = mutator.oneOf (sources);
        // 0 changes the description, 1 the chunks, and 2 and 3 the raw bytes.
        const auto damage = mutator.below (4);
        auto bytes = damage == 0 ? withHostileDescription (source, mutator) : bytesOf (source);

        if (damage == 1)
            bytes = mutator.chunks (bytes);

        // The first two kinds can leave the file as it was, for one when the tags could not be
        // written. It then gets damaged bytes instead, so that the round is not spent on an
        // untouched source.
        if (damage > 1 || bytes == bytesOf (source))
            bytes = mutator.bytes (bytes);

        // Loaded audio is shared by path and time, so each input needs a name of its own.
        const auto name = (mutator.oneIn (2) ? "Loop 120 " : "Hit ") + juce::String (mutator.below (1 << 30));
        const auto folder = home().getChildFile ("Inputs");
        // The file of the previous call is gone after this, so a caller must be done with it
        // before asking for the next.
        folder.deleteRecursively();
        return writeBytes (folder.getChildFile (name + source.getFileExtension()), bytes);
    }

    /** Opens the file as a dropped sample in box 1 and as a loop in box 2. */
    static bool load (Rig& rig, const juce::File& file)
    {
        // Boxes and samples of the round before are dropped, or a voice left in box 1 could pass
        // for a successful load of this file.
        rig.context.boxes.replace (makeDefaultLaunchpadData());
        rig.context.samples.clear();

        SampleTools tools (rig.processor.sampleLoader);
        auto finished = 0;

        // The count reaches 1 only when the conversion to loops is done, not when the file has
        // been opened. The loop in box 2 is opened after that, so the two loads do not overlap.
        tools.openFiles (1, BoxKind::sample, { file },
                         [&] (const OpenedFiles& opened)
                         { tools.autoConvertToLoopsAsync (opened.boxIds, [&] { ++finished; }); });
        EXPECT_TRUE (waitUntil ([&] { return finished == 1; }));

        tools.openFiles (2, BoxKind::loop, { file }, [&] (const OpenedFiles&) { ++finished; });
        EXPECT_TRUE (waitUntil ([&] { return finished == 2; }));

        // Tells of box 1 alone; box 2 may have failed where this is true.
        return rig.context.samples.hasBoxVoice (1);
    }

    // Tags the sources, is the starting point of each hostile description, and is what the first
    // test writes to damaged files.
    const juce::var box = parseJson (R"({"type": 6, "name": "Funk", "icon": 41, "color": 9, "group": 2, "length": 1,
                                         "obpm": 120, "bpm": 120, "loop": true, "instrument": 1, "key": 3})");

private:
    std::string withHostileDescription (const juce::File& source, Mutator& mutator) const
    {
        const auto description = parseJson (SampleMetadata::fromBox (box, true).toJson());
        auto text = juce::JSON::toString (mutator.json (description, 3), true).toStdString();

        // The JSON tree was changed above, which still gives well-formed JSON; this damages the
        // text itself, so it may no longer parse.
        if (mutator.oneIn (3))
            text = mutator.text (text);

        const auto isWav = source.hasFileExtension ("wav");
        juce::StringPairArray fields;
        // Damaged text need not be valid UTF-8, so the string is made by the function that works
        // out the encoding from the bytes.
        fields.set (isWav ? field::infoSoftware : field::description,
                    juce::String::createStringFromData (text.data(), static_cast<int> (text.size())));

        const auto tagged = isWav ? withWavTags (source, fields) : withFreeFormTags (source, fields);
        // Without tags the source comes back unchanged, which mutated notices by comparing the
        // bytes.
        return tagged ? std::string (tagged->begin(), tagged->end()) : bytesOf (source);
    }

    std::vector<juce::File> sources;
};

TEST_F (AudioFuzz, FilesAreReadAndTagged)
{
    MediaFileAnalyser analyser (100);

    fuzz (250,
          [&] (Mutator& mutator)
          {
              const auto file = mutated (mutator);
              const auto clip = decodeAudioFile (file);

              if (clip)
                  expectFinite (clip->buffer);

              // Analysis must succeed even for a file that does not decode, so each of those is
              // analysed, and about a quarter of the others.
              if (! clip || mutator.oneIn (4))
              {
                  EXPECT_TRUE (analyser.analyse (file));
              }

              // An empty result means that the tags were written. After an error the file must
              // still hold the bytes it had, which is why they are read before the attempt.
              if (const auto before = bytesOf (file); mutator.oneIn (8) && writeSampleMetadata (file, box, true) != "")
              {
                  EXPECT_EQ (bytesOf (file), before);
              }

              return clip.has_value();
          });
}

TEST_F (AudioFuzz, FilesArePlayed)
{
    // One rig serves all rounds, as load resets its boxes and samples each time.
    Rig rig (tourRate);

    fuzz (15,
          [&] (Mutator& mutator)
          {
              const auto loaded = load (rig, mutated (mutator));
              playBoxes (rig, 2);
              return loaded;
          });
}

TEST_F (AudioFuzz, FilesArePlayedAndEdited)
{
    WindowRig rig (tourRate);

    fuzz (3,
          [&] (Mutator& mutator)
          {
              // The result is kept for the end, so boxes whose file did not load are played and
              // opened in the editors too.
              const auto loaded = load (rig, mutated (mutator));
              playBoxes (rig, 2);
              openEditors (rig, 2);
              return loaded;
          });
}
} // namespace
} // namespace quarvel::test
