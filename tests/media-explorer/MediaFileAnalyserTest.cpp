#include "media-explorer/analysis/MediaFileAnalyser.h"
#include "media-explorer/MediaFixtures.h"
#include "samples/analysis/SampleEnvelope.h"
#include "samples/metadata/MetadataWriter.h"

#include <gtest/gtest.h>

namespace quarvel::test
{
namespace
{
MediaExplorerFileData analyse (const juce::File& file)
{
    return MediaFileAnalyser (100).analyse (file).value();
}

/** Short decaying clicks at a steady pace, mono at a low rate so that long files stay small. One click alone is a hit.
 */
juce::File writeClicks (const juce::String& name, double seconds, double every)
{
    constexpr double rate = 8000.0;
    constexpr int clickLength = 80;
    juce::AudioBuffer<float> audio (1, (int) (seconds * rate));
    audio.clear();

    for (auto start = 0; start < audio.getNumSamples(); start += (int) (every * rate))
        for (int i = 0; i < clickLength && start + i < audio.getNumSamples(); ++i)
            audio.setSample (0, start + i, 0.8f * std::exp ((float) -i / 20.0f));

    return writeAudio (inHome (name), audio, rate);
}

TEST (MediaFileAnalyser, ReadsTempoKeyAndTypeFromNameAndLength)
{
    const auto loop = analyse (writeTone ("Bass_128_Am.wav", 1.875));
    EXPECT_TRUE (loop.isParsedLoop());
    EXPECT_EQ (std::tie (loop.bpm, loop.key, loop.name, loop.group), std::tuple (128, "Am", "BS Am", 5));
    EXPECT_DOUBLE_EQ (loop.duration, 1.875);

    EXPECT_EQ (analyse (writeTone ("unnamed.ogg", 1.5)).bpm, 80);
    EXPECT_TRUE (analyse (writeTone ("Kick_128.aif", 0.3)).isParsedOneShot());
}

TEST (MediaFileAnalyser, OverviewFollowsLevelAndPitch)
{
    auto audio = sine (100.0, 3.0);
    const int third = audio.getNumSamples() / 3;

    for (int channel = 0; channel < 2; ++channel)
        audio.copyFrom (channel, third, sine (8000.0, 1.0).getReadPointer (0), third, 0.5f);

    audio.clear (2 * third, third);

    const auto overview = analyse (writeAudio (inHome ("steps.wav"), audio)).overview;
    EXPECT_GE (overview[20].level(), 14);
    EXPECT_EQ (overview[20].band(), 2);
    EXPECT_EQ (overview[64].level(), 7);
    EXPECT_EQ (overview[64].band(), 13);
    EXPECT_EQ (overview[110].byte, 0);

    // Shorter than the overview has segments, and at a rate that leaves the upper bands empty.
    EXPECT_EQ (analyse (writeAudio (inHome ("tiny.wav"), constant (0.5f, 30 / defaultRate))).overview[30].byte, 0);
}

TEST (MediaFileAnalyser, UnusableFilesSayWhy)
{
    const std::pair<juce::File, const char*> cases[] {
        { writeGarbage ("Pad_Am.caf"),
          "Unable to read file. The format may be unsupported or the file may be corrupted." },
        { writeTone ("Pad_Am_empty.wav", 0.0), "File contains no audio data (0 samples)." },
        { writeTone ("Pad_Am_long.wav", 40.0), "File exceeds the 32-second limit and cannot be loaded." },
    };

    for (const auto& [file, message] : cases)
    {
        const auto data = analyse (file);
        EXPECT_TRUE (data.parsed && data.hasError);
        EXPECT_EQ (data.errorMessage, message);
        EXPECT_EQ (data.key, "Am");
        EXPECT_EQ (data.overview, AudioOverview {});
    }
}

TEST (MediaFileAnalyser, AFileTooLongToLoadIsStillToldApartByItsSound)
{
    const struct
    {
        juce::File file;
        bool loop;
    } cases[] {
        // Its length is no whole number of bars at the tempo that it suggests, so only its clicks make it a loop.
        { writeClicks ("clicks.wav", 35.0, 0.5), true },
        // Sixteen bars long at that tempo, and yet a single hit.
        { writeClicks ("hit.wav", 40.0, 1000.0), false },
    };

    for (const auto& [file, loop] : cases)
    {
        SCOPED_TRACE (file.getFileName());
        const auto data = analyse (file);
        EXPECT_EQ (data.errorMessage, "File exceeds the 32-second limit and cannot be loaded.");
        EXPECT_EQ (data.overview, AudioOverview {});
        EXPECT_EQ (data.loop, loop);
        EXPECT_GE (data.bpm, 40);
    }

    // A far longer file is not read through: the envelope alone would look in on every one of its segments.
    int checks = 0;
    const auto huge = writeClicks ("huge.wav", MediaFileAnalyser::maxMeasuredSeconds + 1.0, 0.5);
    ASSERT_TRUE (MediaFileAnalyser (100).analyse (huge, [&] { return ++checks < 0; }).has_value());
    EXPECT_LT (checks, SampleEnvelope::size);
}

TEST (MediaFileAnalyser, EmbeddedDescriptionOutranksTheNameUnlessAbsurd)
{
    const auto file = writeTone ("Kick_100_C.wav");
    const auto tagged = [&] (const char* box)
    {
        EXPECT_EQ (writeSampleMetadata (file, juce::JSON::parse (box), true), "");
        return analyse (file);
    };

    const auto data = tagged (R"({ "name": "Mine", "icon": 55, "color": 4, "obpm": 93, "key": 22, "group": 3 })");
    EXPECT_EQ (std::tie (data.name, data.icon, data.color, data.bpm, data.key, data.group, data.loop),
               std::tuple ("Mine", 55, 4, 93, "C#m", 3, true));

    EXPECT_LE (tagged (R"({ "obpm": 100000 })").bpm, MediaExplorerFileData::maxBpm);
}

TEST (MediaFileAnalyser, AStopLeavesNoHalfRecord)
{
    const auto file = writeTone ("a.wav", 1.0);

    // In the first pass, and in the second.
    for (int checksLeft : { 5, 150 })
        EXPECT_FALSE (MediaFileAnalyser (100).analyse (file, [&] { return --checksLeft < 0; }).has_value());
}
} // namespace
} // namespace quarvel::test
