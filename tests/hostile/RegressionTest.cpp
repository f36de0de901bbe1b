// The smallest forms of inputs that once crashed or hung a reader, or made it allocate without bounds.

#include "assets/JuceCompat.h"
#include "core/Values.h"
#include "hostile/Mutator.h"
#include "hostile/Tour.h"
#include "media-explorer/analysis/MediaFileAnalyser.h"
#include "samples/audio/AudioFiles.h"

#include <gtest/gtest.h>

#include <bit>

namespace quarvel::test
{
namespace
{
constexpr int numFrames = 100;

// Puts a four-byte size between name and body. The size is the body's own unless claimedSize
// replaces it, which is how a case promises more bytes than it holds: 200 bytes of samples can
// claim 500,000,000. No pad byte follows an odd body, so callers pass bodies of even length.
std::string chunk (const std::string& name, const std::string& body, std::optional<std::uint32_t> claimedSize = {})
{
    return name + stored (claimedSize.value_or (body.size()), 4) + body;
}

// The body is the 16 bytes of a plain fmt chunk: tag 1 is integer PCM and tag 3 is float. The
// block size is always 0 and the byte rate is 0 unless given, so a reader has to work out the
// frame size from channels and bits.
std::string format (int channels, int bits, int rate = 8000, int tag = 1, std::uint32_t bytesPerSecond = 0)
{
    return chunk ("fmt ", stored (tag, 2) + stored (channels, 2) + stored (rate, 4) + stored (bytesPerSecond, 4)
                              + stored (0, 2) + stored (bits, 2));
}

std::string wav (const std::string& chunks)
{
    return chunk ("RIFF", "WAVE" + chunks);
}

// AIFF is big-endian throughout, so every number goes through big. The COMM body is 2 + 4 + 2 + 10
// = 18 bytes. It always announces numFrames frames of 16 bits, whatever the sound chunk then
// holds.
std::string aiff (int channels, const std::string& chunks)
{
    const auto big = [] (std::uint64_t value, size_t width) { return stored (value, width, true); };
    // The rate is an 80-bit extended float. The exponent 0x400b less the bias 0x3fff is 12, and
    // the mantissa 0xfa00 / 0x8000 is 1.953125, so the value is 1.953125 * 4096 = 8000.
    const auto rate8000 = big (0x400bfa00, 4) + big (0, 6);
    const auto body =
        "AIFFCOMM" + big (18, 4) + big (channels, 2) + big (numFrames, 4) + big (16, 2) + rate8000 + chunks;
    // The FORM size counts from the AIFF type onwards, so it leaves out the eight bytes of FORM
    // and the size itself.
    return "FORM" + big (body.size(), 4) + body;
}

std::string repeated (const std::string& text, int times)
{
    std::string result;

    // Counts down before the test, so zero or negative times give an empty text.
    while (--times >= 0)
        result += text;

    return result;
}

struct AudioCase
{
    const char* name;
    const char* extension;
    std::string bytes;
    // One number serves two checks: the length of the decoded clip, and whether the analyser must
    // report an error.
    int frames; ///< 0 for a file that is refused
};

std::vector<AudioCase> audioCases()
{
    // 100 little-endian samples of 1000, 200 bytes in all. The AIFF cases reuse them, where the
    // swapped bytes read as -6141; that does no harm, as only length and finiteness are checked.
    const auto samples = repeated (stored (1000, 2), numFrames);
    const auto sound = format (1, 16) + chunk ("data", samples);
    // The chunk size is eight more than the audio, for the offset and block size fields that come
    // before it, both 0 here.
    const auto aiffSound = [] (const std::string& audio)
    { return "SSND" + stored (audio.size() + 8, 4, true) + stored (0, 8) + audio; };
    const auto floats = [] (float value)
    {
        return format (1, 32, 8000, 3)
               + chunk ("data", repeated (stored (std::bit_cast<std::uint32_t> (value), 4), numFrames));
    };

    // In the accepted cases the 100 frames are intact and the damage is in a size, a later chunk
    // or the sample values. With 3000 channels of 16 bits a frame takes 6000 bytes, so samples
    // repeated 60 times, 12,000 bytes, make just two frames. DivisionThatOverflows pairs a byte
    // rate of 0x80000000 with a rate of -1: as signed 32-bit numbers their quotient, 2^31, does
    // not fit.
    return {
        { "AudioThatIsNotThere", ".wav", wav (format (1, 16) + chunk ("data", samples, 500'000'000)), numFrames },
        { "LabelsPastTheEnd", ".wav", wav (sound + chunk ("LIST", "adtl", 1000)), numFrames },
        { "BillionsOfCues", ".wav", wav (sound + chunk ("cue ", stored (0x7fffffff, 4), 0x7ffffff0)), numFrames },
        { "EndlessXml", ".wav", wav (sound + chunk ("iXML", repeated ("<a>", 200'000))), numFrames },
        { "NotANumber", ".wav", wav (floats (std::nanf (""))), numFrames },
        { "LargestFloat", ".wav", wav (floats (std::numeric_limits<float>::max())), numFrames },
        { "FrameLargerThanTheReadBuffer", ".wav", wav (format (3000, 16) + chunk ("data", repeated (samples, 60))), 0 },
        { "DivisionThatOverflows", ".wav", wav (format (1, 65, -1, 1, 0x80000000) + chunk ("data", samples)), 0 },
        { "OddSampleSize", ".wav", wav (format (1, 20) + chunk ("data", samples)), 0 },
        { "OneSampleASecond", ".wav", wav (format (1, 16, 1) + chunk ("data", samples)), 0 },
        { "HugeInstrument", ".aiff", aiff (1, aiffSound (samples) + "INST" + stored (0xfffffff0, 4, true)), numFrames },
        { "NoSoundChunk", ".aiff", aiff (1, {}), 0 },
        { "ThousandsOfChannels", ".aiff", aiff (3000, aiffSound (repeated (samples, 60))), 0 },
    };
}

struct DamagedAudio : testing::TestWithParam<AudioCase>
{
};

// Each case goes through both the decoder and the analyser, which must agree: the analyser reports
// an error exactly when no frames are expected.
TEST_P (DamagedAudio, GivesTheAudioThatIsThereOrIsRefused)
{
    const auto file = writeBytes (home().getChildFile ("a").withFileExtension (GetParam().extension), GetParam().bytes);
    // A refused file becomes an empty clip of length 0, so the same comparison covers refusal and
    // success.
    const auto clip = decodeAudioFile (file).value_or (AudioClip {});

    EXPECT_EQ (clip.length(), GetParam().frames);
    expectFinite (clip.buffer);
    EXPECT_EQ (test::found (MediaFileAnalyser (100).analyse (file), "the file was not analysed")->hasError,
               GetParam().frames == 0);
}

// The case names become test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P (Regression, DamagedAudio, testing::ValuesIn (audioCases()),
                          [] (const auto& instance) { return instance.param.name; });

// The seed fixes the bytes, so a failing file is the same on every run.
std::string randomBytes (size_t size, juce::int64 seed)
{
    std::string bytes (size, '\0');
    juce::Random random (seed);

    for (auto& byte : bytes)
        byte = static_cast<char> (random.nextInt (256));

    return bytes;
}

/** The loudest moment of a file on three sample pads with these conversion keys, all pressed at once, at full
    velocity, over the whole of the file. */
float peakOnThreePads (Rig& rig, const juce::File& file, const juce::String& keys)
{
    // Boxes and samples start afresh, so one call's conversions do not carry over into the next on
    // the shared rig.
    rig.context.boxes.replace (makeDefaultLaunchpadData());
    rig.context.samples.clear();

    for (int id = 1; id <= 3; ++id)
    {
        // The keys are spliced in as raw JSON members after the path, so they need their own
        // quotes but no leading comma. Empty keys leave the path as the last member.
        rig.setBox (id, R"({"type": 5, "vol": 100, "filePath": )" + file.getFullPathName().quoted()
                            + (keys.isEmpty() ? "" : ", " + keys) + "}");

        // A refused file counts as silence, which meets any upper bound. The noise files may
        // therefore either load or be refused.
        if (! rig.processor.sampleLoader.loadFileIntoBox (id))
            return 0.0f;

        // The loop runs no audio itself, so the three presses sound together once the run below
        // begins.
        rig.context.launchpadEvents.publish ({ LaunchpadEvent::padDown, padOfBox (id), maxVelocity });
    }

    // All three boxes hold the same file with the same keys, so the length of box 1, as loaded and
    // converted, serves for all of them.
    const auto output = rig.run (boxSlot (rig.context, 1)->length + 512).audio;
    expectFinite (output);
    return output.getMagnitude (0, output.getNumSamples());
}

// The gain of three voices is measured first, with a constant signal of 1.0 and no conversion.
// Each hostile file is then held to four times that peak. If the three pads gave 3.0, the limit
// would be 4 * 3.0 * 1.001 = 12.012, the last factor leaving room for rounding.
TEST (Regression, NoFileSoundsLouderThanFourTimesFullScaleAfterAnyConversion)
{
    constexpr float bound = 4.0f;
    // Repeats the pattern rate / 4 times, so the length grows with the pattern: at 8000 Hz one
    // value gives 2000 frames, a quarter of a second, and four values give a whole second.
    const auto floats = [] (std::initializer_list<float> pattern, double rate = tourRate)
    {
        std::string samples;

        for (int i = 0; i < static_cast<int> (rate) / 4; ++i)
            for (const auto value : pattern)
                samples += stored (std::bit_cast<std::uint32_t> (value), 4);

        return wav (format (1, 32, static_cast<int> (rate), 3) + chunk ("data", samples));
    };

    constexpr auto infinity = std::numeric_limits<float>::infinity();
    const auto fullScale = writeBytes (home().getChildFile ("Full scale.wav"), floats ({ 1.0f }));
    const auto hostile = {
        writeBytes (home().getChildFile ("Not numbers.wav"), floats ({ std::nanf (""), infinity, -infinity, 0.5f })),
        writeBytes (home().getChildFile ("Far too loud.wav"), floats ({ 1e38f, -1e38f, 50.0f, -3e9f })),
        // Square waves at the bound, which every filter and interpolator overshoots.
        writeBytes (home().getChildFile ("At the bound.wav"), floats ({ 4.0f, 4.0f, 4.0f, -4.0f, -4.0f, -4.0f })),
        writeBytes (home().getChildFile ("At another rate.wav"), floats ({ 4.0f, 4.0f, -4.0f, -4.0f }, 11025.0)),
        writeBytes (home().getChildFile ("Noise.mp3"), randomBytes (10'000, 9)),
        writeBytes (home().getChildFile ("More noise.mp3"), randomBytes (400'000, 3)),
    };

    // The empty entry plays the files without conversion keys. The two entries with both filters
    // cover hpf above lpf and hpf below it.
    const juce::String conversions[] {
        {},
        R"("hpf": 2000)",
        R"("lpf": 1000, "hpf": 3000)",
        R"("lpf": 3000, "hpf": 200)",
        R"("stretch": 0.7)",
        R"("tempoRatio": 1.3, "transpose": 7)",
    };

    Rig rig (tourRate);
    const auto voiceGains = peakOnThreePads (rig, fullScale, {});
    // A reference that failed to load would return 0 and make every limit below 0, so the test
    // stops here.
    ASSERT_GT (voiceGains, 0.0f);

    for (const auto& keys : conversions)
        for (const auto& file : hostile)
            EXPECT_LE (peakOnThreePads (rig, file, keys), bound * voiceGains * 1.001f)
                << file.getFileName() << " with " << keys;
}

TEST (Regression, AnMp3FrameThatOverrunsItsLastBandStillDecodes)
{
    constexpr auto encoded =
        "//tQZAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAASW5mbwAAAA8AAAADAAADQgBVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVV"
        "VVVVVVWqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqqr///////////////////////////////////////////8AAAA6TEFNRTMu"
        "MTAwAW4A//8AAAAAABRAJAYVTgAAQAAAA0IAA9s2AAAAAAAAAAAAAAAAAAAAAP/7UGQAAAF4FlxVBMAEAAANIKAAAQr0rYO4qYAQAAA0gwAA"
        "AKrqpAUkg4GMYxjGMYAAAAAAK7u7u9//j/3cECAACCCEYPn8QAhKef5T39Hv//+QwFAoGAgbboFAwFAwAACUAW8FoQPg2gK+JuDI3jLENFa/"
        "WIVCegFAidWCHgnNTA1sCm3FJCUhQRDRzf/HNKRFiLGJd//ICUiLEWMS6Xf6gaEoSBr/iUJA0gKBgMBgAAAIBgIAwAAPKA6fBsWC78TEGx/w"
        "GAGF6MU/ErZES8f/+1JVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVkEoACzDDTbkagBAAADSDAAAALPQe1uPa0EAAANIMAAACQMIvw"
        "Dv4PEOKoGEz4AXfw3uBg8XgjywXL/8MFizCoSxb//C6gL2DNlwmCG//5ufZM3Z/5j8fD4WhwBCwWjYYDgAAFIAsVk/DQIe+g/iOBWPa/hexz"
        "rMdzMcaKl9zUZTLUtHwG+F7JcxHvWj/JceDOXC5pJf5KHzA0Jc3dJaPR/pl83NFplxBv//0i4aEu9UxBTUUzLjEwMFVVVVVVVVVVVVVVVVVV"
        "VVVVVVVVVf/7UmQPD/AAAGkHAAAIAAANIOAAAQAAAaQAAAAgAAA0gAAABFVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVV"
        "VVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVV"
        "VVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVVV";

    juce::MemoryOutputStream bytes;
    ASSERT_TRUE (juce::Base64::convertFromBase64 (bytes, encoded));

    const auto file = home().getChildFile ("a.mp3");
    // appendData adds to the end of an existing file, so a.mp3 must not exist yet or these frames
    // would follow other content.
    ASSERT_TRUE (file.appendData (bytes.getData(), bytes.getDataSize()));

    const auto clip = decodeAudioFile (file);
    // An assertion rather than an expectation, because the next line dereferences the clip.
    ASSERT_TRUE (clip);
    expectFinite (clip->buffer);
}

TEST (Regression, JsonThatTheParserCannotSurviveIsRefused)
{
    // 20,000 different keys in one object, over 200,000 characters. The failure message below is
    // cut to 40 for that reason.
    std::string manyKeys;

    for (int i = 0; i < 20'000; ++i)
        manyKeys += "\"k" + std::to_string (i) + "\": 0,";

    for (const auto& text :
         std::initializer_list<std::string> { "[-", "[-x]", "[1e5-]", R"({"": 1})", "{" + manyKeys + "}" })
        EXPECT_TRUE (parseJson (text).isVoid()) << text.substr (0, 40);

    // The counterpart to the refusals: long but readable numbers pass, and a minus sign or a huge
    // exponent inside quotes is plain text.
    const auto sound = parseJson (R"([-1.5e-308, 0.00001234567890123456789, 999999999999999999, "-x 1e99999999999"])");
    EXPECT_EQ (sound.size(), 4);

    // Numbers out of the parser's reach read as the nearest it reaches.
    const auto nearest = parseJson ("[99999999999999999999, -1e99999999999, 1e-99999999999]");
    // The fallback of 0 differs from the expected limit, so the test can tell clamping from a
    // value given up as unreadable. The checks below choose their fallbacks, 1.0 and 7, in the
    // same way.
    EXPECT_EQ (readInt (elementAt (nearest, 0), 0), std::numeric_limits<int>::max());
    EXPECT_EQ (readInt (elementAt (nearest, 1), 0), std::numeric_limits<int>::min());
    EXPECT_EQ (readDouble (elementAt (nearest, 2), 1.0), 0.0);
    EXPECT_EQ (readInt ("1e99999999999", 7), std::numeric_limits<int>::max());
}

TEST (Regression, BareNaNAndInfinityValuesReadAsTextsAndNothingElseChanges)
{
    // The second text is what the parsed value must be when written out again, and an empty one
    // means refusal. A bare word counts only as a whole value: it is refused as a key, after a
    // number, with a letter or digit attached, or with a space after its sign. Inside quotes, even
    // escaped or single ones, it stays untouched.
    const std::pair<const char*, const char*> cases[] {
        { "[NaN, Infinity, -Infinity]", R"(["NaN", "Infinity", "-Infinity"])" },
        { "{\"v\":NaN,\"w\" :\n\t-Infinity , \"g\": [1, {\"x\": [Infinity]}]}",
          R"({"v": "NaN", "w": "-Infinity", "g": [1, {"x": ["Infinity"]}]})" },
        { R"({"NaN": "NaN", "t": "x Infinity, NaN]", "q": 'it\'s NaN', "e": "\" NaN"})",
          R"({"NaN": "NaN", "t": "x Infinity, NaN]", "q": "it's NaN", "e": "\" NaN"})" },
        { "{NaN: 1}", "" },
        { "[NaNa]", "" },
        { "[1 NaN]", "" },
        // As C writes them, and JavaScript's own words with a sign.
        { "[nan, -nan, inf, -INF, +Infinity]", R"(["nan", "-nan", "inf", "-INF", "+Infinity"])" },
        { "[nano]", "" },
        { "[+info]", "" },
        { "[- Infinity]", "" },
        { "[Infinity1]", "" },
        { "{\"a\": 1, NaN}", "" },
    };

    for (const auto& [text, expected] : cases)
    {
        const auto parsed = parseJson (text);
        EXPECT_EQ (parsed.isVoid() ? "" : toJson (parsed, true), expected) << text;
    }

    // Read as numbers, the texts still mean what they say: an infinity is clamped to the end of
    // the range on its side, not replaced by the fallback 0.0.
    EXPECT_EQ (readDouble (parseJson ("[-Infinity]")[0], 0.0, -5.0, 5.0), -5.0);
    EXPECT_EQ (readDouble (parseJson ("[+inf]")[0], 0.0, -5.0, 5.0), 5.0);
    EXPECT_TRUE (isNan (parseJson ("[NaN]")[0]));
    EXPECT_TRUE (isNan (parseJson ("[-nan]")[0]));
}

TEST (Regression, HalfASurrogatePairReadsAsAReplacementCharacter)
{
    const auto replacement = juce::String::charToString (0xfffd);
    // The character that the pair d83d dd25 encodes: 0x10000 + (0x3d << 10) + 0x125 = 0x1f525.
    const auto fire = juce::String::charToString (0x1f525);

    // Each unpaired half becomes one replacement character and its neighbours survive. In the
    // fifth case the first half is alone because another first half follows, and that one still
    // pairs up. In the last, the escaped backslash makes the first half ordinary text, which
    // leaves the second half alone.
    const std::pair<const char*, juce::String> cases[] {
        { R"("\ud83d\udd25")", fire },
        { R"("\udd25 kick")", replacement + " kick" },
        { R"("kick \ud83d")", "kick " + replacement },
        { R"("\ud83d\u0041")", replacement + "A" },
        { R"("\ud83d\ud83d\udd25")", replacement + fire },
        { R"("\\ud83d\udd25")", "\\ud83d" + replacement },
    };

    for (const auto& [json, expected] : cases)
        EXPECT_EQ (parseJson (R"({ "name": )" + juce::String (json) + " }")["name"].toString(), expected) << json;
}
} // namespace
} // namespace quarvel::test
