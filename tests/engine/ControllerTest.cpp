/*
 * Feeds raw MIDI to a whole engine and checks the events, sounds, notes and light messages that
 * come of it. Input passes through run(), which plays blocks and returns their audio and MIDI,
 * while boxes and settings are changed directly between runs. Light messages are compared as hex
 * text, in which the channel selects the mode: 90 for steady, 91 for flashing and 92 for pulsing.
 * The engine remembers notes, pages and lights from one run to the next, so the order of the runs
 * within a test matters.
 */
#include "support/EngineRig.h"

#include <gmock/gmock.h>

namespace quarvel::test
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

using Event = LaunchpadEvent;

struct Controller : testing::Test, EngineRig
{
    Output reinitialise()
    {
        context.launchpadEvents.publish ({ Event::reinitialise });
        return run (512);
    }
};

TEST_F (Controller, TranslatesItsInput)
{
    struct Case
    {
        int controller;
        TimedMidi message;
        Event::Type type;
        int index = 0;
    };

    // Under types 2 and 3 a pad's note is its row times ten plus its column, with row 8 at the
    // top: 72 is row 7, column 2, hence pad (8 - 7) * 8 + (2 - 1) = 9. A note-on with velocity 0
    // counts as a release. Type 4 maps the same notes differently, so 89 is a pad there and a side
    // button's number elsewhere.
    const Case cases[] {
        { 3, { 5, 0x90, 81, 100 }, Event::padDown, 0 },
        { 2, { 5, 0x9F, 18, 100 }, Event::padDown, 63 },
        { 3, { 5, 0x90, 18, 0 }, Event::padUp, 63 },
        { 3, { 5, 0x80, 72, 64 }, Event::padUp, 9 },
        { 3, { 5, 0x90, 19, 127 }, Event::sideButtonDown, 7 },
        { 3, { 5, 0xB0, 89, 0 }, Event::sideButtonUp, 0 },
        { 3, { 5, 0xB0, 98, 127 }, Event::topButtonDown, 7 },
        { 3, { 5, 0xB0, 104, 0 }, Event::topButtonUp, 0 },
        { 3, { 5, 0x90, 20, 127 }, Event::none },
        { 3, { 5, 0x90, 127, 127 }, Event::none },
        { 3, { 5, 0xB0, 127, 127 }, Event::none },
        { 3, { 5, 0xB0, 81, 127 }, Event::none },
        { 3, { 5, 0xA0, 81, 127 }, Event::none },
        { 1, { 5, 0x90, 81, 127 }, Event::none },
        { 4, { 5, 0x90, 89, 127 }, Event::padDown, 31 },
        { 4, { 5, 0x90, 39, 127 }, Event::controlCode, 301 },
        { 4, { 5, 0x90, 36, 127 }, Event::padDown, 32 },
        { 4, { 5, 0x90, 58, 127 }, Event::topButtonDown, 7 },
        { 4, { 5, 0x90, 68, 127 }, Event::sideButtonDown, 1 },
        { 4, { 5, 0xB0, 36, 127 }, Event::none },
    };

    Event heard;
    const auto listener = context.launchpadEvents.subscribe ([&] (const Event& event) { heard = event; });

    for (const auto& c : cases)
    {
        SCOPED_TRACE (&c - cases);
        // The position is preset to the expected 5, so that the check on it also holds for a row
        // whose message publishes no event.
        heard = { .samplePosition = 5 };
        settings.set (setting::launchpadType, c.controller);

        EXPECT_THAT (hexOf (run (64, midi ({ c.message })).midi), IsEmpty());
        EXPECT_EQ (std::tie (heard.type, heard.index), std::tie (c.type, c.index));
        EXPECT_EQ (heard.samplePosition, 5);
    }
}

TEST_F (Controller, APageChangeAppliesToTheNextPadOfTheSameBlock)
{
    addSample (65, constant (0.5f, 1.0));
    reinitialise();
    // Both messages lie at sample 0, so only their order puts the press on the second page, where
    // pad 0 is box 64 + 1 = 65. The page light moves from button 89 (59 in hex) to 79 (4f).
    const auto output = run (512, midi ({ control (79), press (0) }));

    EXPECT_EQ (output.firstSound(), 0);
    EXPECT_THAT (hexOf (output.midi), ElementsAre ("90 51 15", "80 59 00", "90 4f 27"));
}

TEST_F (Controller, IsProgrammedClearedAndLitTwiceAndThenLeftAlone)
{
    addSample (1, constant (0.5f, 1.0));
    setBox (2, R"({"type": 3, "group": 1})");
    setBox (3, R"({"type": 7, "bpm": 90})");
    setBox (4, R"({"type": 1, "color": 999})");
    EXPECT_THAT (hexOf (run (samplesPerBeat).midi), IsEmpty());

    const auto sent = hexOf (reinitialise().midi);
    // After the three SysEx messages come three messages per light, so light n starts at 3 + 3 *
    // n. Pad 3 is at 12, the first top button (light 64) at 195 and the first side button (light
    // 72) at 219. A lit light gets its two unused modes cleared first and its colour last.
    ASSERT_EQ (sent.size(), 3u + 3 * (64 + 16)) << "every mode of every light";
    const std::span all (sent);

    EXPECT_THAT (all.first (3), testing::Each ("f0 00 20 29 02 0c 0e 01 f7"));
    EXPECT_THAT (all.subspan (3, 7),
                 ElementsAre ("91 51 00", "92 51 00", "90 51 15", "91 52 00", "92 52 00", "90 52 07", "91 53 00"));
    EXPECT_THAT (all.subspan (12, 3), ElementsAre ("90 54 00", "91 54 00", "92 54 00"));
    EXPECT_THAT (all.subspan (194, 4), ElementsAre ("92 12 00", "80 5b 00", "91 5b 00", "92 5b 00"));
    EXPECT_THAT (all.subspan (219, 4), ElementsAre ("91 59 00", "92 59 00", "90 59 27", "80 4f 00"));
    EXPECT_EQ (hexOf (run (samplesPerBeat).midi), sent) << "once more, for a host that faded its track in";
    EXPECT_THAT (hexOf (run (samplesPerBar).midi), IsEmpty());
}

TEST_F (Controller, ALoopFlashesThenPulsesAndItsGroupShowsItsEnd)
{
    addLoop (1, constant (0.5f, 2.0));
    setBox (2, R"({"type": 3, "group": 1})");
    playHead.playing = true;
    reinitialise();
    run (samplesPerBeat); // The lights are sent again meanwhile.
    const auto output = run (3 * samplesPerBar, midi ({ press (0, 36'000), control (91, samplesPerBar + 36'000) }));

    // The old mode is put out before the new one is lit. The pad flashes from the press until the
    // bar line, pulses while the loop plays and is steady again after the bar line that ends it.
    // The group's lights turn steady when the loop starts and flash once its end has been
    // requested.
    EXPECT_THAT (hexOf (output.midi, 81),
                 ElementsAre ("90 51 00", "91 51 15", "91 51 00", "92 51 15", "92 51 00", "90 51 15"));
    EXPECT_THAT (hexOf (output.midi, 82), ElementsAre ("90 52 05", "90 52 00", "91 52 05", "91 52 00", "90 52 07"));
    EXPECT_THAT (hexOf (output.midi, 91), ElementsAre ("90 5b 07", "80 5b 00", "91 5b 07", "91 5b 00"));
}

TEST_F (Controller, TheGridSeesWhatPlaysOnItsPageWithoutAController)
{
    const auto& model = context.padGridModel;
    settings.set (setting::launchpadType, controllerType::none);
    setBox (10, R"({"type": 2, "group": 3, "data": {"g": []}})");
    setBox (11, R"({"type": 2, "group": 3, "data": {"g": []}})");
    EXPECT_THAT (hexOf (reinitialise().midi), IsEmpty());

    click (9);
    run (samplesPerBeat);
    click (10);
    EXPECT_THAT (hexOf (run (samplesPerBeat).midi), IsEmpty());
    // Pads count from 0 and boxes from 1: pad 9 is box 10, which plays, and pad 10 is box 11,
    // which waits for the next bar line in the same group.
    EXPECT_TRUE (model.isPulsing (9) && model.isFlashing (10));
    EXPECT_EQ (model.groupStates[2], GroupState::playing) << "also while one beat hands over to the next";

    settings.set (setting::pageNo, 1);
    run (samplesPerBeat);
    EXPECT_EQ (model.pulseFlags | model.flashFlags, 0u);
}

TEST_F (Controller, ANoteBoxSendsOnItsGroupsChannel)
{
    setBox (1, R"({"type": 1, "no": 49, "group": 1})");
    setBox (2, R"({"type": 1, "no": 49, "group": 8})");
    // Group g sends on channel g + 3, so group 1 gives 93 and group 8 gives 9a. The last press is
    // not released, which leaves box 2's note on for the next run.
    const auto presses = midi ({ press (0, 0, 100), press (0, 10, 0), press (1, 20, 1) });
    EXPECT_THAT (hexOf (run (512, presses).midi), ElementsAre ("93 31 64", "83 31 00", "9a 31 01"));

    settings.set (setting::notePreview, true);
    // The note still held is ended first, on the channel it began on, before the preview sounds on
    // another.
    EXPECT_THAT (hexOf (run (512, midi ({ press (1) })).midi), ElementsAre ("8a 31 00", "93 31 7f"));
}

TEST_F (Controller, AReleaseEndsWhatThePressBeganWhateverHappenedInBetween)
{
    const std::function<void (bool)> changes[] {
        [&] (bool on) { settings.set (setting::pageNo, on ? 1 : 0); },
        [&] (bool on) { settings.set (setting::kbdPartNo, on ? 1 : 0); },
        [&] (bool on) { settings.set (setting::boxEdited, on); },
        [&] (bool on) { settings.set (setting::blockControllerInput, on); },
        [&] (bool on) { settings.set (setting::notePreview, on); },
    };

    settings.set (setting::launchpadType, controllerType::keyboard);
    setBox (1, R"({"type": 1, "no": 49, "group": 8})");
    addSample (2, constant (0.5f, 1.0), R"("off": true)");

    for (const auto& change : changes)
    {
        SCOPED_TRACE (&change - changes);
        run (512, midi ({ { 0, 0x90, 36, 100 }, { 0, 0x90, 38, 100 } }));
        ASSERT_TRUE (processor.samplePlayer.isBoxPlaying (2));

        change (true);
        EXPECT_THAT (hexOf (run (512, midi ({ { 0, 0x80, 36, 0 }, { 0, 0x80, 38, 0 } })).midi),
                     ElementsAre ("8a 31 00"));
        // The 512 samples played since the release are fewer than the 1000 of a release fade, so a
        // box that is fading out no longer counts as playing.
        EXPECT_FALSE (processor.samplePlayer.isBoxPlaying (2));
        change (false);
    }
}

TEST_F (Controller, AnInstrumentPanelSendsTheNotesOfItsGroupAndNothingElse)
{
    EngineRig instrument;
    instrument.settings.set (setting::panelType, panel::instrument);
    instrument.settings.set (setting::groupNo, 3);

    publishNoteEvent ({ 900, false, 36, 0, 3 });
    publishNoteEvent ({ 0, true, 36, 90, 3 });
    publishNoteEvent ({ 0, true, 37, 90, 2 });
    publishNoteEvent ({ 0, true, 128 + 38, 300, NoteEvent::everyGroup });

    // The release at 900 was published first, yet it follows the two notes at 0, and it still goes
    // out in a block of 512. Note 128 + 38 is reduced to 38 (26 in hex) and velocity 300 is capped
    // at 127. Group 2's note and the pad press leave no trace.
    EXPECT_THAT (hexOf (instrument.run (512, midi ({ press (0) })).midi),
                 ElementsAre ("99 24 5a", "99 26 7f", "89 24 00"));
    EXPECT_THAT (hexOf (run (512).midi), ElementsAre ("85 24 00", "95 24 5a", "94 25 5a", "93 26 7f"));
}
} // namespace
} // namespace quarvel::test
