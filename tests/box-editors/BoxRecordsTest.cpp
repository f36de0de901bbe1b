/*
 * Covers how box records are made, cleared and converted to loops, without the box editor's
 * window. New records come from templates in the settings, so the tests compare whole JSON texts
 * and check that a record shares no data with its template. Conversions need real audio files,
 * which the tests write first, and report refusals through a list that the caller passes in.
 */
#include "box-editors/BoxRecords.h"

#include "box-editors/BoxEditorRig.h"

namespace quarvel::test
{
namespace
{
struct BoxRecordsTest : testing::Test, Rig
{
    juce::String make (BoxKind kind) const { return jsonOf ({ makeBoxRecord (settings, kind, 139), 139 }); }
    Box box (int id) const { return context.boxes.box (id); }
};

TEST_F (BoxRecordsTest, NewBoxesStartFromTheTemplates)
{
    // The text comparison also fixes the order of the keys and the ones that are stored as null.
    EXPECT_EQ (make (BoxKind::note), R"({"type": 1, "color": 14, "preset": 1, "name": "CR 1", "no": 49, "group": 1, )"
                                     R"("iconPresent": null, "iconNo": null})");
    EXPECT_EQ (make (BoxKind::sample), R"({"type": 5, "color": 1, "out": 0, "filePath": "", "name": "New", "icon": 0, )"
                                       R"("vol": 100, "pan": 0, "group": null, "off": null, "id": 139})");
    EXPECT_EQ (make (BoxKind::loop), R"({"type": 6, "color": 1, "out": 0, "filePath": "", "name": "New", "icon": 0, )"
                                     R"("vol": 100, "pan": 0, "group": 1, "loop": true, "length": 1, )"
                                     R"("enableVel": false, "bpm": 100, "obpm": 100, "id": 139})");

    const Box beat { makeBoxRecord (settings, BoxKind::beat, 139), 139 };
    EXPECT_EQ (BeatData::fromVar (beat[boxKey::data]).numTracks, 4);
    EXPECT_EQ (readInt (beat[boxKey::id], 0), 139);
    // The loop key is left out of a new beat box.
    EXPECT_FALSE (beat.has (boxKey::loop));
}

TEST_F (BoxRecordsTest, ANewBoxFollowsItsTemplateButSharesNothingWithIt)
{
    // Copies of a `juce::var` that holds an array share that array, so a template that merely
    // stored the value would see later changes to it.
    const juce::var choke { juce::Array<juce::var> { 2, 3 } };
    rememberInTemplate (settings, setting::lastSample,
                        { { boxKey::choke, choke }, { boxKey::lpf, 900 }, { boxKey::hpf, 80 } });
    // An empty value removes its key from the template and leaves the others, so "lpf" stays and
    // "hpf" is gone.
    rememberInTemplate (settings, setting::lastSample, { { boxKey::hpf, {} } });

    // Two attempts to reach the template: 4 goes into the caller's own array and 5 into the array
    // of a made record. The next record must still have 2 and 3.
    choke.getArray()->add (4);
    makeBoxRecord (settings, BoxKind::sample, 1)[boxKey::choke].getArray()->add (5);

    const Box made { makeBoxRecord (settings, BoxKind::sample, 1), 1 };
    EXPECT_THAT (made.choke(), testing::ElementsAre (2, 3));
    EXPECT_EQ (made.lowPass(), 900);
    EXPECT_FALSE (made.record().hasProperty (boxKey::hpf));
}

TEST_F (BoxRecordsTest, ClearingEndsTheSoundAndLeavesOnlyTheKind)
{
    setBox (1, sampleBoxOf ("tone.wav", 440.0, 1.0, R"(, "id": 1)"));
    ASSERT_TRUE (processor.sampleLoader.loadFileIntoBox (1));
    processor.samplePlayer.play (1, 127);
    // Without this check the silence expected after clearing would prove nothing, since -1 means
    // that no sound was found.
    ASSERT_GE (run (512).firstSound(), 0);

    clearBox (processor, 1);

    EXPECT_EQ (jsonOf (box (1)), R"({"type": 0})");
    EXPECT_EQ (run (512).firstSound(), -1);
    // The audio in the box's slot must go as well as the record.
    EXPECT_EQ (context.samples.getBoxSlot (1), nullptr);
}

TEST_F (BoxRecordsTest, ALoopIsRetimedOnlyWhenTheProjectAsksForIt)
{
    // The file name gives 120 BPM. At a project tempo of 128 the ratio is 120 / 128 = 0.9375, but
    // just when automatic conversion is on. At 120 there is nothing to change.
    const struct
    {
        double projectBpm;
        bool autoConvert;
        int bpm;
        double ratio;
    } cases[] { { 128.0, true, 128, 0.9375 }, { 128.0, false, 120, 1.0 }, { 120.0, true, 120, 1.0 } };

    for (const auto& c : cases)
    {
        settings.set (setting::bpm, c.projectBpm);
        settings.set (setting::autoConvertTempo, c.autoConvert);
        setBox (1, sampleBoxOf ("Drums 120 BPM.wav", 220.0, 2.0)); // without an "id": its place says which it is

        juce::StringArray refused;
        // The result names the boxes that still need retiming, so it is empty when the ratio stays
        // 1.
        EXPECT_EQ (convertToLoops (processor, { 1 }, refused).empty(), c.ratio == 1.0);
        EXPECT_TRUE (refused.isEmpty());
        EXPECT_EQ (box (1).kind(), BoxKind::loop);
        EXPECT_EQ (box (1).bpm (0), c.bpm);
        EXPECT_EQ (box (1).tempoRatio(), c.ratio);
    }
}

TEST_F (BoxRecordsTest, ARefusedConversionLeavesTheRecordAsItWas)
{
    // The volume, tempo and filter values differ from a new loop's defaults, so a conversion that
    // stopped halfway would show in the record.
    setBox (1, R"({"type": 5, "id": 1, "filePath": "/gone.wav", "name": "Mine", "vol": 37, "obpm": 90, "lpf": 500})");
    const auto before = jsonOf (box (1));

    juce::StringArray refused;
    // An empty result also comes from a refusal, so `refused` has to be read to tell the two
    // apart. Box 2 was never set: it has no name and is of the wrong kind.
    EXPECT_TRUE (convertToLoops (processor, { 1, 2 }, refused).empty());
    EXPECT_EQ (jsonOf (box (1)), before);
    EXPECT_EQ (refused.joinIntoString ("\n"), "\"Mine\": The file '/gone.wav' cannot be loaded.\n"
                                              "\"\": Only sample and loop boxes can be converted.");
}
} // namespace
} // namespace quarvel::test
