// What the processor's pads are given by a conversion: the same from the cache as the first time, and made promptly,
// or given up promptly, whatever numbers the file holds.

#include "support/Rig.h"

#include <gtest/gtest.h>

namespace quarvel::test
{
namespace
{
constexpr double fileRate = 44100.0;

juce::AudioBuffer<float> square (double frequency, float level, double seconds)
{
    auto audio = sine (frequency, seconds, fileRate);

    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        for (auto& sample : std::span (audio.getWritePointer (channel), static_cast<size_t> (audio.getNumSamples())))
            sample = sample >= 0.0f ? level : -level;

    return audio;
}

juce::AudioBuffer<float> scaled (juce::AudioBuffer<float> audio, float gain)
{
    audio.applyGain (gain);
    return audio;
}

/** A copy of the audio that the box's pad plays, marked with where it came from. */
struct PadAudio
{
    juce::AudioBuffer<float> audio;
    bool fromCache = false;
};

PadAudio loadPad (Rig& rig, int boxId)
{
    rig.context.samples.clear();
    EXPECT_TRUE (rig.processor.sampleLoader.loadFileIntoBox (boxId));
    const auto slot = rig.context.samples.getBoxSlot (boxId);
    return slot != nullptr ? PadAudio { slot->buffer, slot->fromCache } : PadAudio {};
}

/** Passes when the two are equal sample for sample; otherwise says how far apart they are and how loud they are. */
testing::AssertionResult sameAudio (const juce::AudioBuffer<float>& expected, const juce::AudioBuffer<float>& actual)
{
    if (expected.getNumChannels() != actual.getNumChannels() || expected.getNumSamples() != actual.getNumSamples())
        return testing::AssertionFailure()
               << expected.getNumChannels() << " x " << expected.getNumSamples() << " samples, but "
               << actual.getNumChannels() << " x " << actual.getNumSamples();

    float furthest = 0.0f;

    for (int channel = 0; channel < expected.getNumChannels(); ++channel)
        for (int i = 0; i < expected.getNumSamples(); ++i)
            furthest = std::max (furthest, std::abs (expected.getSample (channel, i) - actual.getSample (channel, i)));

    if (furthest == 0.0f)
        return testing::AssertionSuccess();

    return testing::AssertionFailure() << "peak " << expected.getMagnitude (0, expected.getNumSamples()) << " became "
                                       << actual.getMagnitude (0, actual.getNumSamples()) << ", differing by up to "
                                       << furthest;
}

TEST (ConvertedAudio, ALoadFromTheCacheGivesWhatTheFirstLoadGaveAtAnyLevelAndHostRate)
{
    // Samples have their ends faded; loops are stretched as passes that join.
    const struct
    {
        const char* name;
        juce::AudioBuffer<float> audio;
        int bitsPerSample;
        const char* keys;
    } cases[] {
        { "plain", sine (440.0, 1.0, fileRate), 24, R"("type": 5, "tempoRatio": 1.25, "lpf": 5000)" },
        { "float square", square (110.0, 0.999f, 1.0), 32, R"("type": 6, "transpose": 7)" },
        { "16-bit square down", square (110.0, 1.0f, 1.0), 16, R"("type": 5, "transpose": -12)" },
        { "16-bit square slower", square (110.0, 1.0f, 1.0), 16, R"("type": 6, "tempoRatio": 1.3)" },
        { "loud float sine", scaled (sine (440.0, 1.0, fileRate), 6.0f), 32, R"("type": 5, "transpose": 7)" },
    };

    constexpr double otherRate = 48000.0;
    Rig rig (fileRate);

    for (int id = 1; const auto& [name, audio, bits, keys] : cases)
    {
        SCOPED_TRACE (name);
        const auto file = writeAudio (home().getChildFile (juce::String (name) + ".wav"), audio, fileRate, bits);
        rig.setBox (id, R"({"filePath": )" + file.getFullPathName().quoted() + ", " + keys + "}");
        rig.prepare (fileRate, 512);

        const auto first = loadPad (rig, id);
        const auto cached = loadPad (rig, id);
        EXPECT_TRUE (! first.fromCache && cached.fromCache);
        EXPECT_TRUE (sameAudio (first.audio, cached.audio));

        // The cache was made at one host rate and is read at another, then made afresh at that one and read back at
        // the first.
        rig.prepare (otherRate, 512);
        const auto cachedAtOtherRate = loadPad (rig, id);
        juce::File (boxSlot (rig.context, id)->convertedFile).deleteFile();
        const auto firstAtOtherRate = loadPad (rig, id);
        EXPECT_TRUE (cachedAtOtherRate.fromCache && ! firstAtOtherRate.fromCache);
        EXPECT_TRUE (sameAudio (firstAtOtherRate.audio, cachedAtOtherRate.audio)) << "at " << otherRate << " Hz";

        rig.prepare (fileRate, 512);
        EXPECT_TRUE (sameAudio (first.audio, loadPad (rig, id).audio)) << "with a cache made at " << otherRate << " Hz";
        ++id;
    }
}

TEST (ConvertedAudio, AFileOfSubnormalNumbersConvertsAndClosesWithinASecond)
{
    // Twelve kilohertz for minutes, resampled to the host's 48 and filtered: millions of numbers in each step.
    constexpr double lowRate = 12000.0, seconds = 120.0;
    const auto file = writeAudio (home().getChildFile ("Almost nothing.wav"),
                                  scaled (sine (50.0, seconds, lowRate), 4e-39f), lowRate, 32);
    ASSERT_GT (countSubnormals (readAudio (file)), 0);

    for (const auto* keys : { "", R"(, "hpf": 2000)", R"(, "lpf": 1000, "hpf": 3000)" })
    {
        SCOPED_TRACE (keys);
        auto rig = std::make_unique<Rig> (defaultRate);
        auto& loader = rig->processor.sampleLoader;
        rig->setBox (1, R"({"type": 5, "filePath": )" + file.getFullPathName().quoted() + keys + "}");

        ASSERT_TRUE (loader.requestLoadAllSamples());
        ASSERT_TRUE (waitUntil ([&] { return ! loader.isBusy(); }));
        const auto slot = rig->context.samples.getBoxSlot (1);
        ASSERT_NE (slot, nullptr);
        EXPECT_EQ (slot->length, (int) (seconds * defaultRate));
        EXPECT_EQ (countSubnormals (slot->buffer), 0);

        // Closed once the conversion is under way, past the reading of the file.
        ASSERT_TRUE (loader.requestLoadBoxFile (1, true));
        ASSERT_TRUE (waitUntil (
            [&]
            {
                const auto step = loader.getProgressTitle();
                return ! loader.isBusy() || step == "Converting sample" || step == "Resample file";
            }));
        const auto closing = std::chrono::steady_clock::now();
        rig.reset();
        EXPECT_LT (std::chrono::duration<double> (std::chrono::steady_clock::now() - closing).count(), 1.0)
            << "seconds to close";
    }
}
} // namespace
} // namespace quarvel::test
