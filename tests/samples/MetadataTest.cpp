/*
 * Checks that audio files of each supported format open and decode within bounds, and that sample
 * descriptions can be written into them and read back without touching the audio. The helpers make
 * small real files, and bytesOf, samplesOf and filesAtHome then show what a write changed, kept or
 * left lying about. The tagging tests go through writeSampleMetadata and readSampleInfo, so the
 * whole path to disk and back is covered. The last ones feed JSON and field maps straight to the
 * parsers to settle ranges and precedence.
 */
#include "samples/audio/AudioFiles.h"
#include "samples/audio/AudioStream.h"
#include "samples/conversion/SampleSlots.h"
#include "samples/metadata/FreeFormTags.h"
#include "samples/metadata/MetadataWriter.h"
#include "samples/metadata/SampleMetadata.h"
#include "support/AudioFiles.h"
#include "support/Deadline.h"
#include "support/Found.h"
#include "support/FullDisk.h"
#include "support/SpecialFiles.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>
#include <lame/lame.h>

namespace quarvel
{
namespace
{
juce::var funkBox()
{
    // The raw string leaves the escapes for the JSON parser, so the name holds an umlaut and
    // quotation marks that must survive each format. The tempo has a fraction, which is cut off on
    // writing.
    return juce::JSON::parse (R"({"name": "F\u00fcnk \"1\"", "icon": 3, "color": 5, "group": 2, "length": 2,
                                  "obpm": 128.7, "loop": false, "instrument": 50, "key": 23})");
}

juce::File writeTone (const juce::String& name)
{
    return test::writeAudio (test::home().getChildFile (name), test::sine (440.0, 0.25));
}

juce::File writeMp3 (const juce::String& name)
{
    const auto tone = test::sine (440.0, 0.5);
    const std::unique_ptr<lame_global_flags, decltype (&lame_close)> lame (lame_init(), lame_close);
    lame_set_in_samplerate (lame.get(), (int) test::defaultRate);
    lame_init_params (lame.get());

    std::vector<unsigned char> bytes (100000);
    auto size = lame_encode_buffer_ieee_float (lame.get(), tone.getReadPointer (0), tone.getReadPointer (1),
                                               tone.getNumSamples(), bytes.data(), (int) bytes.size());
    // The encoder holds back its last frames until it is flushed, so they are appended after the
    // bytes already written and both counts make up the file's size.
    size += lame_encode_flush (lame.get(), bytes.data() + size, (int) bytes.size() - size);

    const auto file = test::home().getChildFile (name);
    file.replaceWithData (bytes.data(), (size_t) size);
    return file;
}

std::string bytesOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData (bytes);
    // A file that cannot be read gives an empty string, so comparing before and after also works
    // for one that doesn't exist.
    return { bytes.begin(), bytes.end() };
}

std::vector<float> samplesOf (const juce::File& file)
{
    const auto audio = test::readAudio (file);
    return { audio.getReadPointer (1), audio.getReadPointer (1) + audio.getNumSamples() };
}

int filesAtHome()
{
    return test::home().getNumberOfChildFiles (juce::File::findFiles);
}

TEST (AudioFiles, EveryFormatDecodes)
{
    for (const auto& file :
         { writeTone ("a.WAV"), writeTone ("a.aiff"), writeTone ("a.ogg"), writeTone ("a.flac"), writeMp3 ("a.mp3") })
    {
        // Lossy formats change the samples, so the pitch is compared instead.
        const auto clip = decodeAudioFile (file);
        ASSERT_TRUE (clip) << file.getFileName();
        EXPECT_NEAR (test::frequencyOf (clip->buffer, clip->sampleRate), 440.0, 5.0) << file.getFileName();
    }
}

TEST (AudioFiles, AreReadOnlyWithinTheirBoundsAndWhileTheirOwnerWaits)
{
    const auto junk = test::home().getChildFile ("Junk.flac"),
               fifo = test::makeFifo (test::home().getChildFile ("a.wav"));
    // Growing a file this way writes no data, which makes files of gigabytes cheap on systems that
    // store them sparsely.
    const auto resize = [&] (juce::int64 size) { return truncate (junk.getFullPathName().toRawUTF8(), size) == 0; };

    // The cast comes before the shift because 10 << 30 doesn't fit in an int.
    ASSERT_TRUE (junk.create() && resize (juce::int64 { 10 } << 30));
    EXPECT_EQ (openAudioStream (junk), nullptr);
    // Opening a pipe that has no writer would block, so it has to be turned away before it is
    // opened.
    EXPECT_EQ (openAudioStream (fifo), nullptr);

    // Zeros, in which the reader would look for its first frame to the end.
    ASSERT_TRUE (resize (juce::int64 { 900 } << 20));
    auto asked = 0;
    // The answer is no twice and yes from the third time on. Fewer than ten questions in all show
    // that the reader gives up soon after instead of scanning 900 MiB.
    EXPECT_EQ (openAudioFile (junk, [&] { return ++asked > 2; }), nullptr);
    EXPECT_LT (asked, 10);
}

/** A new file at home, as the built-in kit has it or in the format that its name gives. */
juce::File writeAnew (const juce::String& name)
{
    const auto inKit = test::builtDrumKit().getChildFile (name), copy = test::home().getChildFile (name);

    if (inKit.existsAsFile())
        return inKit.copyFileTo (copy) ? copy : juce::File();

    return name.endsWith (".mp3") ? writeMp3 (name) : writeTone (name);
}

TEST (AudioFiles, AStopOrACutAtAnyReadOfAnyFormatEndsTheLoad)
{
    for (const auto* name : { "a.wav", "a.aiff", "a.flac", "a.ogg", "a.mp3", "Acoustic Snare.ogg" })
        for (const auto isCut : { false, true })
            // Asked before every read, so that the stop, or the file's losing all its bytes, comes at each read in
            // turn, until the load no longer meets it.
            for (int at = 0;; ++at)
            {
                const auto load = juce::String (name) + (isCut ? " cut" : " stopped") + " at read " + juce::String (at);
                SCOPED_TRACE (load);
                // Written anew for each load, as a cut in the round before has emptied it.
                const auto file = writeAnew (name);
                auto asked = 0;
                const test::Deadline deadline (std::chrono::seconds (1), load.toStdString());
                const auto clip =
                    decodeAudioFile (file,
                                     [&]
                                     {
                                         // The file is cut once, at question at + 1: with at = 2,
                                         // that is the third. A stop, by contrast, is answered
                                         // from that question onwards.
                                         if (++asked == at + 1 && isCut)
                                         {
                                             EXPECT_EQ (truncate (file.getFullPathName().toRawUTF8(), 0), 0);
                                         }

                                         return asked > at && ! isCut;
                                     });

                // The load ended before its turn came, so nothing disturbed it and it must
                // succeed. If a load asks 5 times, rounds 0 to 4 are disturbed and round 5 ends
                // the loop.
                if (asked <= at)
                {
                    EXPECT_TRUE (clip);
                    break;
                }

                // A stopped load must give no clip. After a cut either result will do, since
                // enough may have been read already; what counts is that the load ends in time.
                EXPECT_TRUE (isCut || ! clip);
            }
}

TEST (Tagging, ReadsBackAndLeavesTheSamplesUnchanged)
{
    for (const auto* name : { "a.WAV", "a.aif", "a.ogg", "a.flac" })
    {
        SCOPED_TRACE (name);
        const auto file = writeTone (name);
        // Taken after the file was encoded, so a lossy format's own loss doesn't count, but
        // encoding the audio a second time would show.
        const auto samples = samplesOf (file);

        ASSERT_EQ (writeSampleMetadata (file, {}, false), "");
        EXPECT_EQ (readSampleInfo (file).metadataJson,
                   R"({"name": "", "icon": 0, "color": 1, "instrument": 0, "key": 0, "type": "sample"})");

        ASSERT_EQ (writeSampleMetadata (file, funkBox(), true), "");
        const auto json = readSampleInfo (file).metadataJson;
        EXPECT_EQ (SampleMetadata::fromJson (json).name, funkBox()["name"].toString());
        // The name is compared on its own above, and the rest starts after the first comma. The
        // type comes from the last argument of the write, so it says loop although the box has
        // "loop" set to false.
        EXPECT_EQ (json.fromFirstOccurrenceOf (",", false, false),
                   R"( "icon": 3, "color": 5, "group": 2, "length": 2, "obpm": 128, "loop": false, )"
                   R"("instrument": 50, "key": 23, "type": "loop"})");
        EXPECT_EQ (samplesOf (file), samples);
    }

    EXPECT_EQ (readFreeFormTag (test::home().getChildFile ("a.flac"), "BPM"), "128");
    // One file for each format, so no temporary copy is left.
    EXPECT_EQ (filesAtHome(), 4);
}

TEST (Tagging, WritesTheAcidChunkAndKeepsWhatOthersWrote)
{
    using namespace std::string_literals;
    // Both chunks state a size of 3 and are padded to an even length. The byte \xe9 is not valid
    // UTF-8 here, so a tagger that went through text would damage it.
    const auto artist = "IART\x03\0\0\0M\xe9\0\0"s, strange = "xyzw\x03\0\0\0abc\0"s;

    // The list's size of 0x1c is 28 bytes: 4 for INFO and 12 each for the artist and software
    // fields with their headers.
    auto bytes = bytesOf (writeTone ("a.wav")) + "LIST\x1c\0\0\0INFO"s + artist + "ISFT\x04\0\0\0old\0"s + strange;
    // The RIFF size leaves out its own first 8 bytes and is stored little-endian at offset 4. It
    // must cover the added chunks, or readers would stop short of them.
    const auto riffSize = juce::ByteOrder::swapIfBigEndian ((juce::uint32) bytes.size() - 8);
    std::memcpy (bytes.data() + 4, &riffSize, sizeof riffSize);
    const auto file = test::home().getChildFile ("a.wav");
    file.replaceWithData (bytes.data(), bytes.size());

    ASSERT_EQ (writeSampleMetadata (file, funkBox(), true), "");

    const auto slot = readSampleInfo (file);
    // The 8 beats are the box's length of 2 times 4 beats to the bar; the tone itself lasts only a
    // quarter of a second.
    EXPECT_EQ (std::tuple (slot.acidTempo, slot.acidBeats, slot.acidNumerator, slot.acidRootNote),
               std::tuple (128, 8, 4, 61));
    EXPECT_EQ (test::found (openAudioFile (file), "the file did not open")->metadataValues["acid one shot"], "1");
    // Foreign fields and unknown chunks stay byte for byte, while the old software field gives
    // way, as the description takes its place.
    EXPECT_NE (bytesOf (file).find (artist), std::string::npos);
    EXPECT_NE (bytesOf (file).find (strange), std::string::npos);
    EXPECT_EQ (bytesOf (file).find ("old\0"s), std::string::npos);
}

TEST (Tagging, ReportsFailureAndLeavesTheFileAlone)
{
    const auto missing = test::home().getChildFile ("missing.wav"), text = test::home().getChildFile ("text.wav");
    const auto fifo = test::makeFifo (test::home().getChildFile ("fifo.wav"));
    text.replaceWithText ("not audio");

    const std::pair<juce::File, juce::String> cases[] {
        { missing, "File does not exist: " + missing.getFullPathName() },
        { text, "Cannot read audio file: " + text.getFullPathName() },
        { fifo, "Cannot read audio file: " + fifo.getFullPathName() },
        { writeMp3 ("a.MP3"), "Unsupported audio format for metadata writing: .mp3" },
    };

    for (const auto& [file, error] : cases)
    {
        // A pipe is not read, since that would block.
        const auto before = test::isFifo (file) ? "" : bytesOf (file);
        EXPECT_EQ (writeSampleMetadata (file, funkBox(), true), error);
        EXPECT_EQ (test::isFifo (file) ? "" : bytesOf (file), before);
    }

    const auto full = writeTone ("Full.WAV");
    const auto before = bytesOf (full);
    {
        const test::FullDisk fullDisk (1000);
        EXPECT_EQ (writeSampleMetadata (full, funkBox(), true), "Failed to write audio data");
    }

    EXPECT_EQ (bytesOf (full), before);
    EXPECT_TRUE (test::isFifo (fifo));
    // The text, the pipe, the MP3 and the full-disk file: the missing one was not created and no
    // temporary copy stayed.
    EXPECT_EQ (filesAtHome(), 4);
}

TEST (Tagging, LeavesFilesOfEveryNameAlone)
{
    // The names that a tagger might have chosen for its temporary copy belong to the user.
    const auto victim = writeTone ("victim.wav");
    const auto own = { writeTone ("victim_qvtmp.wav"), writeTone (".qv00000000000000000000000000000000.wav") };
    const auto before = bytesOf (victim);

    ASSERT_EQ (writeSampleMetadata (victim, funkBox(), true), "");

    for (const auto& file : own)
        EXPECT_EQ (bytesOf (file), before) << file.getFileName();

    EXPECT_EQ (filesAtHome(), 3);
}

TEST (Tagging, FindsTheRootNoteOfEveryKindOfKey)
{
    for (const auto& [code, note] : { std::pair { 1, 60 }, { 2, 61 }, { 3, 61 }, { 36, 70 }, { 77, 71 }, { 18, 60 } })
        EXPECT_EQ (keyCodeToRootNote (code), note) << code;
}

TEST (SampleMetadata, LeavesOutWhatIsOutOfRange)
{
    for (const auto* text :
         { R"({"name": "", "icon": 99999, "color": 53, "group": 9, "length": 0, "obpm": 1e30, "type": "other"})",
           R"({"icon": -1, "color": -1, "group": 0, "length": null, "obpm": 0.5})", R"({"name": "cut)", "[1]" })
    {
        const auto read = SampleMetadata::fromJson (text);
        EXPECT_FALSE (read.name || read.icon || read.color || read.group || read.length || read.obpm || read.isLoop)
            << text;
    }

    // A parser that calls itself for each bracket could run out of stack at this depth; the text
    // must simply yield nothing.
    EXPECT_FALSE (SampleMetadata::fromJson ("{\"a\":" + juce::String::repeatedString ("[", 200000)).name);
}

TEST (FileMetadata, FallsBackOnTheFieldsOfOtherPrograms)
{
    juce::StringPairArray fields;
    fields.addMap (
        { { "tempo", "97.6" }, { "time signature", "7 / 8" }, { "key signature", " Am " }, { "ISFT", "Encoder" } });
    auto read = FileMetadata::fromFields (fields);
    // A plain tempo is rounded, 97.6 to 98, whereas the acid tempo below is cut, 90.9 to 90, and
    // goes before the plain one.
    EXPECT_EQ (std::tuple (read.tempo, read.numerator, read.denominator), std::tuple (98, 7, 8));
    EXPECT_EQ (read.keySignature + read.json, "Am");

    // Adding the map replaces the software field and keeps the other fields, so the plain tempo is
    // still there to compete.
    fields.addMap ({ { "acid tempo", "90.9" }, { "ISFT", "  {}" } });
    read = FileMetadata::fromFields (fields);
    EXPECT_EQ (read.tempo, 90);
    EXPECT_EQ (read.json, "  {}");
}

TEST (FileMetadata, TheExplorerReadsTheInfoFieldFirst)
{
    using enum DescriptionOrder;
    // The order matters where both fields hold JSON. In the third row the software field holds
    // plain text, so the program's own field is used although the other is asked first.
    const std::tuple<const char*, const char*, DescriptionOrder, const char*> cases[] {
        { R"({"name": "info"})", R"({"name": "own"})", ownFieldFirst, R"({"name": "own"})" },
        { R"({"name": "info"})", R"({"name": "own"})", infoSoftwareFirst, R"({"name": "info"})" },
        { "Encoder", R"({"name": "own"})", infoSoftwareFirst, R"({"name": "own"})" },
        { R"( {"name": "info"})", "", ownFieldFirst, R"( {"name": "info"})" },
    };

    for (const auto& [software, own, order, expected] : cases)
    {
        juce::StringPairArray fields;
        fields.addMap ({ { "ISFT", software }, { "QUARVEL_DATA", own } });
        EXPECT_EQ (FileMetadata::fromFields (fields, order).json, expected) << software << " " << own;
    }
}
} // namespace
} // namespace quarvel
