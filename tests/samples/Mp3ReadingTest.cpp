#include "LoaderFixture.h"
#include "samples/audio/AudioFiles.h"
#include "support/Mp3Files.h"

namespace quarvel::test
{
namespace
{
using Mp3Reading = LoaderFixture;

juce::File writeBytes (const juce::String& name, const juce::MemoryBlock& bytes)
{
    const auto file = home().getChildFile (name);
    EXPECT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
    return file;
}

juce::MemoryBlock bytesOf (const juce::File& file)
{
    juce::MemoryBlock bytes;
    EXPECT_TRUE (file.loadFileAsData (bytes));
    return bytes;
}

/** The file's bytes with a part, given as fractions of its size, overwritten by noise. */
juce::MemoryBlock scratched (const juce::File& file, double from, double to, int seed)
{
    auto bytes = bytesOf (file);
    const auto start = (size_t) (from * (double) bytes.getSize()), end = (size_t) (to * (double) bytes.getSize());
    bytes.copyFrom (noiseBytes (end - start, seed).getData(), (int) start, end - start);
    return bytes;
}

/** Tags that real files open and close with, around bytes that are no frames. */
juce::MemoryBlock betweenTags (const juce::MemoryBlock& inner)
{
    juce::MemoryBlock bytes;
    const unsigned char id3v2[] { 'I', 'D', '3', 4, 0, 0, 0, 0, 2, 0 }; // a 256-byte body
    bytes.append (id3v2, sizeof (id3v2));
    bytes.append (juce::MemoryBlock (256, true).getData(), 256);
    bytes.append (inner.getData(), inner.getSize());
    bytes.append ("TAG", 3);
    bytes.append (juce::MemoryBlock (125, true).getData(), 125);
    return bytes;
}
} // namespace

TEST_F (Mp3Reading, OnlyFilesThatAreMostlyChainedFramesAreAudio)
{
    const auto real = [] (const juce::String& name, Mp3Encoding encoding)
    { return writeMp3 (home().getChildFile ("Encoded/" + name), encoding); };

    const auto second = real ("Second.mp3", { .seconds = 1.0 });
    auto cutShort = bytesOf (second);
    cutShort.setSize (cutShort.getSize() * 3 / 5 + 7);

    const struct
    {
        juce::File file;
        double seconds; // 0 for a file that is refused
    } cases[] {
        { real ("48 kHz.mp3", {}), 0.5 },
        { real ("8 kHz mono.mp3", { .sampleRate = 8000.0, .numChannels = 1 }), 0.5 },
        { real ("Variable, tagged.mp3", { .sampleRate = 44100.0, .variableRate = true, .tagged = true }), 0.5 },
        { real ("22 kHz mono, variable.mp3",
                { .sampleRate = 22050.0, .numChannels = 1, .seconds = 0.3, .variableRate = true }),
          0.3 },
        { real ("A few frames, tagged.mp3", { .seconds = 0.01, .tagged = true }), 0.01 },
        { second, 1.0 },
        { writeBytes ("Cut short.mp3", cutShort), 0.6 },
        { writeBytes ("A scratch.mp3", scratched (second, 0.5, 0.5 + 64.0 / (double) second.getSize(), 1)), 1.0 },
        { writeBytes ("Broken.mp3", noiseBytes (5000, 1)), 0 },
        { writeBytes ("Broken 2.mp3", noiseBytes (5000, 2)), 0 },
        { writeBytes ("Broken 3.mp3", noiseBytes (5000, 3)), 0 },
        { writeBytes ("Short noise.mp3", noiseBytes (400, 4)), 0 },
        { writeBytes ("Long noise.mp3", noiseBytes (300'000, 5)), 0 },
        { writeBytes ("Noise in tags.mp3", betweenTags (noiseBytes (5000, 6))), 0 },
        { writeBytes ("Mostly overwritten.mp3", scratched (second, 0.125, 0.875, 7)), 0 },
    };

    for (const auto& [file, seconds] : cases)
    {
        SCOPED_TRACE (file.getFileName());

        if (seconds == 0)
        {
            EXPECT_EQ (whyNotAudio (file), "Not audio in a format that QUARVEL reads: " + file.getFullPathName());
            EXPECT_EQ (inspectAudioFile (file), nullptr);
            continue;
        }

        EXPECT_EQ (whyNotAudio (file), "");
        const auto clip = decodeAudioFile (file);
        ASSERT_TRUE (clip);

        // The reader may give more than the encoder took, as silence, but no less; and a tone at half of full scale,
        // with a louder click where a frame is damaged.
        EXPECT_GE ((double) clip->buffer.getNumSamples() / clip->sampleRate, seconds);
        EXPECT_NEAR (clip->buffer.getMagnitude (0, clip->buffer.getNumSamples()), 0.55f, 0.15f);
    }
}

TEST_F (Mp3Reading, ABoxOfNoiseNamedMp3FailsToLoadAndSaysWhy)
{
    const auto file = writeBytes ("Broken.mp3", noiseBytes (5000, 1));
    setBox (1, BoxKind::sample, file);

    EXPECT_FALSE (loader.loadFileIntoBox (1));
    EXPECT_TRUE (box (1).hasError());
    EXPECT_EQ (context.samples.getBoxSlot (1), nullptr);
    EXPECT_EQ (loader.takeLoadErrors(),
               "Page: 1, box: 1: Not audio in a format that QUARVEL reads: " + file.getFullPathName() + "\n");
}
} // namespace quarvel::test
