/*
 * Checks the small functions behind the audio editors without opening a window: renaming a box
 * after its key, splitting a transpose into two knobs and formatting times. On Linux it also
 * starts a real process through the external app launcher and reads back what that process
 * received.
 */
#include "box-editors/audio/AudioBoxRecords.h"

#include "box-editors/audio/DspSettings.h"
#include "box-editors/audio/ExternalApp.h"
#include "box-editors/audio/views/WaveformView.h"
#include "music-tools/Keys.h"
#include "support/Rig.h"

#include <gmock/gmock.h>

namespace quarvel::test
{
namespace
{
// "Bass Acid" keeps its A because the letter is only part of a word. The last case also shows the
// limit on length: the name ends after twelve characters, so the trailing "x" is lost.
TEST (AudioBoxRecordsTest, AKeyIsRenamedOnlyWhereItIsAWord)
{
    const struct
    {
        BoxKind kind;
        const char *name, *oldKey, *newKey, *expected;
    } cases[] { { BoxKind::sample, "Pad C maj", "C", "-", "Pad maj" },
                { BoxKind::sample, "Bass C", "C", "D", "Bass C" },
                { BoxKind::loop, "Bass Am", "Am", "C", "Bass C" },
                { BoxKind::loop, "Bass Am", "Am", "-", "Bass" },
                { BoxKind::loop, "Bass Acid", "A", "C", "Bass Acid" },
                { BoxKind::loop, "Longbass A x", "A", "C#m7", "Longbass C#m" } };

    for (const auto& test : cases)
    {
        const Box box (makeRecord ({ { boxKey::type, static_cast<int> (test.kind) },
                                     { boxKey::name, test.name },
                                     { boxKey::key, keyCodeForName (test.oldKey) } }),
                       1);
        EXPECT_EQ (nameForKey (box, keyCodeForName (test.newKey)), test.expected);
    }
}

TEST (AudioBoxRecordsTest, EveryPitchReadsBackAsItsKnobsStood)
{
    // The ends of the cents are the delicate part: 0 semitones with +50 cents and 1 semitone with
    // -50 are the same pitch, yet each has to come back as its own pair.
    for (int semitones = -12; semitones <= 12; ++semitones)
    {
        for (int cents = -50; cents <= 50; ++cents)
        {
            const auto read = Pitch::fromTranspose (Pitch { semitones, cents }.getTranspose());
            ASSERT_EQ (std::pair (read.semitones, read.cents), std::pair (semitones, cents));
        }
    }
}

TEST (AudioBoxRecordsTest, TimesRoundUpIntoTheNextMinute)
{
    EXPECT_EQ (formatTime (75.5), "01:15.50");
    // Rounding to hundredths has to come before splitting off the minutes, or this would read as
    // 00:60.00.
    EXPECT_EQ (formatTime (59.999), "01:00.00");
}

#if JUCE_LINUX
TEST (ExternalAppTest, PassesThePathAsOneArgumentAndReportsAFailure)
{
    const auto launcher = home().getChildFile ("xdg-open");
    // The script writes its first argument into a log beside itself and exits with 3, so a single
    // launch shows both how the path arrived and whether the failure is noticed.
    launcher.replaceWithText ("#!/bin/sh\nprintf %s \"$1\" > \"$0.log\"\nexit 3\n", false, false, "\n");
    launcher.setExecutePermission (true);
    // Quotes, a semicolon, $( ) and backticks would each change the command if a shell ever read
    // the path.
    const auto file = writeAudio (home().getChildFile ("a \"b\"; $(exit) `c`.wav"), sine (440.0, 0.1));

    ExternalApp app;
    const auto path = juce::SystemStats::getEnvironmentVariable ("PATH", {});
    // Only the home folder is searched now, so the script above is what gets started. The variable
    // belongs to the whole process and has to be put back for later tests.
    setenv ("PATH", home().getFullPathName().toRawUTF8(), 1);
    EXPECT_FALSE (app.open (launcher));
    // Success here means only that the launch was made; the exit code arrives later and is polled
    // for below.
    EXPECT_TRUE (app.open (file));
    setenv ("PATH", path.toRawUTF8(), 1);

    ASSERT_TRUE (waitUntil ([&] { return app.checkForFailure(); }));
    EXPECT_EQ (home().getChildFile ("xdg-open.log").loadFileAsString(), file.getFullPathName());
}
#endif
} // namespace
} // namespace quarvel::test
