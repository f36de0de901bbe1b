/*
 * Writes generated MP3 streams, intact and damaged, to disk and checks what the audio loading
 * functions make of them. The helpers in the unnamed namespace build bytes in memory: tags, noise,
 * a sweep as source and hand-made frames. The tests join these to encoder output, store the result
 * under the fixture's home folder, and decode it again. Timing is judged by `lagOf`, which
 * correlates the decoded audio with the sweep, so the sweep must be the very signal that was
 * encoded. The remaining tests cover reads out of order, stopping partway, and the error that a
 * refused file leaves in its box.
 */
#include "LoaderFixture.h"
#include "samples/audio/AudioFiles.h"
#include "support/Mp3Files.h"

namespace quarvel::test
{
namespace
{
using Mp3Reading = LoaderFixture;

// Replaces the file's whole content, so a name used twice within a test holds the bytes written
// last. A failed write is recorded as a failure, but the test goes on.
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
    // Both ends round down to whole bytes. The block keeps its size, so frames outside the part
    // stay at their offsets; to hit a fixed number of bytes, a caller passes a fraction such as
    // 64.0 / size.
    const auto start = (size_t) (from * (double) bytes.getSize()), end = (size_t) (to * (double) bytes.getSize());
    bytes.copyFrom (noiseBytes (end - start, seed).getData(), (int) start, end - start);
    return bytes;
}

/** Tags that real files open and close with, around bytes that are no frames. */
juce::MemoryBlock betweenTags (const juce::MemoryBlock& inner)
{
    juce::MemoryBlock bytes;
    // The size is stored seven bits to a byte, so 0, 0, 2, 0 means 2 * 128 = 256. It must match
    // the zeros appended next, or a reader would look for the first frame in the wrong place.
    const unsigned char id3v2[] { 'I', 'D', '3', 4, 0, 0, 0, 0, 2, 0 }; // a 256-byte body
    bytes.append (id3v2, sizeof (id3v2));
    bytes.append (juce::MemoryBlock (256, true).getData(), 256);
    bytes.append (inner.getData(), inner.getSize());
    // An ID3v1 tag takes the last 128 bytes of a file: these 3 letters and 125 more. The explicit
    // count leaves out the string's terminator.
    bytes.append ("TAG", 3);
    bytes.append (juce::MemoryBlock (125, true).getData(), 125);
    return bytes;
}

/** A sweep at half of full scale, which no shift of more than a few samples maps onto itself, as a tone would. */
juce::AudioBuffer<float> sweep (double seconds, double sampleRate)
{
    constexpr double from = 200.0, to = 1500.0;
    const auto length = juce::roundToInt (seconds * sampleRate);
    const auto rise = (to - from) / seconds;
    juce::AudioBuffer<float> audio (2, length);

    for (int i = 0; i < length; ++i)
    {
        const auto time = i / sampleRate;
        // The phase is the integral of the frequency, hence the half: the frequency at `time` is
        // from + rise * time. A sweep of one second passes 850 Hz at 0.5 s and reaches 1500 Hz at
        // its end; without the half it would climb to 2800 Hz.
        const auto value = 0.5 * std::sin (juce::MathConstants<double>::twoPi * (from + rise * time / 2) * time);
        audio.setSample (0, i, (float) value);
        audio.setSample (1, i, (float) value);
    }

    return audio;
}

/** How many samples later the decoded audio has the source's part, from -`earlier` to `later`. */
int lagOf (const juce::AudioBuffer<float>& decoded, const juce::AudioBuffer<float>& source, juce::Range<int> part,
           int earlier, int later)
{
    constexpr int step = 4; // every fourth product estimates the sum well enough, at a quarter of the work
    const auto* a = source.getReadPointer (0);
    const auto* b = decoded.getReadPointer (0);
    // Both bounds keep i + lag inside the decoded audio for every lag tried: i - earlier is at
    // least 0, and i + later stays below its length. Nothing checks the source's length, so `part`
    // must lie within it.
    const auto start = std::max (part.getStart(), earlier);
    const auto end = std::min (part.getEnd(), decoded.getNumSamples() - later);
    auto best = std::pair { -1.0e30, 0 };

    for (int lag = -earlier; lag <= later; ++lag)
    {
        double sum = 0;

        for (int i = start; i < end; i += step)
            sum += (double) a[i] * b[i + lag];

        // Pairs compare by sum first and then by lag, so of equal sums the later lag wins. If the
        // clamped part is empty, all sums are 0 and the result is `later`.
        best = std::max (best, std::pair { sum, lag });
    }

    return best.second;
}

/** An ID3v2.3 tag holding one frame. */
juce::MemoryBlock id3v2Tag (const char* id, const juce::MemoryBlock& body)
{
    // ID3v2.3 writes the tag's size with seven bits to a byte, so that no byte looks like a frame
    // sync, but a frame's size as plain big-endian. A picture of 500,000 bytes gives a body of
    // 500,013, written 00 07 A1 2D, and a frame of 500,023, written 0, 30, 66, 55.
    const auto syncSafe = [] (size_t size)
    {
        return std::array { (char) ((size >> 21) & 0x7f), (char) ((size >> 14) & 0x7f), (char) ((size >> 7) & 0x7f),
                            (char) (size & 0x7f) };
    };
    const auto bigEndian = [] (size_t size) {
        return std::array { (char) (size >> 24), (char) (size >> 16), (char) (size >> 8), (char) size };
    };

    juce::MemoryBlock frame;
    frame.append (id, 4);
    frame.append (bigEndian (body.getSize()).data(), 4);
    // The two flag bytes are zeros, which a string function would take for an empty string; the
    // count makes both go in.
    frame.append ("\0\0", 2);
    frame.append (body.getData(), body.getSize());

    juce::MemoryBlock tag;
    tag.append ("ID3\3\0\0", 6);
    // The size leaves out the tag's own ten-byte header, as the format asks, but includes the
    // frame's ten-byte header.
    tag.append (syncSafe (frame.getSize()).data(), 4);
    tag.append (frame.getData(), frame.getSize());
    return tag;
}

/** A picture whose bytes hold what looks like frame headers, as a JPEG's do. */
juce::MemoryBlock pictureTag (size_t bytes)
{
    juce::MemoryBlock body;
    // The count of 13 covers the ten letters and the three bytes after them, two of which are
    // zeros.
    body.append ("image/jpeg\0\3\0", 13);
    body.append (noiseBytes (bytes, 9).getData(), bytes);
    return id3v2Tag ("APIC", body);
}

juce::MemoryBlock joined (std::initializer_list<juce::MemoryBlock> parts)
{
    juce::MemoryBlock bytes;

    for (const auto& part : parts)
        bytes.append (part.getData(), part.getSize());

    return bytes;
}

/** Noise of `count` bytes after every `interval` bytes. */
juce::MemoryBlock withNoiseEvery (const juce::MemoryBlock& frames, size_t interval, size_t count)
{
    juce::MemoryBlock bytes;

    for (size_t start = 0; start < frames.getSize(); start += interval)
    {
        // The last piece may be shorter than the interval, and noise follows it too. Passing
        // `start` as the seed gives each gap its own noise.
        bytes.append (static_cast<const char*> (frames.getData()) + start,
                      std::min (interval, frames.getSize() - start));
        bytes.append (noiseBytes (count, (int) start).getData(), count);
    }

    return bytes;
}

/** Frames of a Fraunhofer encoder: the first one tells their number in a VBRI header, and holds no audio. */
juce::MemoryBlock withVbriFrame (const juce::MemoryBlock& frames)
{
    constexpr int vbriOffset = 36, frameBytes = 417; // MPEG-1 layer III at 128 kbit/s and 44.1 kHz
    const auto* first = static_cast<const juce::uint8*> (frames.getData());
    // The channel mode is taken from the first real frame, so that the added frame agrees with the
    // stream it leads. At least four bytes of frames are needed for that.
    const juce::uint8 header[] { 0xff, 0xfb, 0x90, (juce::uint8) (first[3] & 0xc0) };
    juce::MemoryBlock frame (frameBytes, true);
    frame.copyFrom (header, 0, sizeof (header));

    const auto put = [&] (int offset, juce::uint32 value, int bytes)
    {
        // Writes the most significant byte first: 576 in two bytes becomes 0x02, 0x40.
        for (int i = 0; i < bytes; ++i)
            static_cast<juce::uint8*> (frame.getData())[offset + i] = (juce::uint8) (value >> (8 * (bytes - 1 - i)));
    };

    frame.copyFrom ("VBRI", vbriOffset, 4);
    put (vbriOffset + 4, 1, 2);                                               // version
    put (vbriOffset + 6, 576, 2);                                             // the encoder's delay
    put (vbriOffset + 8, 75, 2);                                              // quality
    put (vbriOffset + 10, (juce::uint32) (frames.getSize() + frameBytes), 4); // bytes
    put (vbriOffset + 14, 0, 4);                                              // frames: left to the decoder
    // Putting the frame first moves the audio back by one whole frame, which the test of all
    // streams adds to the lag it expects.
    put (vbriOffset + 18, 0, 2);                                              // no table of contents
    return joined ({ frame, frames });
}
} // namespace

TEST_F (Mp3Reading, OnlyFilesThatAreMostlyChainedFramesAreAudio)
{
    const auto real = [] (const juce::String& name, Mp3Encoding encoding)
    { return writeMp3 (home().getChildFile ("Encoded/" + name), encoding); };

    const auto second = real ("Second.mp3", { .seconds = 1.0 });
    auto cutShort = bytesOf (second);
    // Three fifths of a constant-rate second lasts 0.6 s. The 7 extra bytes make it unlikely that
    // the cut falls on a frame boundary, so the file ends in a partial frame.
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

        // A refused file must fail both ways of asking: the reason names its full path, and the
        // inspection gives null. There is no clip to measure, so the rest is skipped.
        if (seconds == 0)
        {
            EXPECT_EQ (whyNotAudio (file), "Not audio in a format that QUARVEL reads: " + file.getFullPathName());
            EXPECT_EQ (inspectAudioFile (file), nullptr);
            continue;
        }

        EXPECT_EQ (whyNotAudio (file), "");
        const auto clip = decodeAudioFile (file);
        ASSERT_TRUE (clip);

        // What the encoder took, within about a frame, a scratch included; and a tone at half of full scale.
        EXPECT_NEAR ((double) clip->buffer.getNumSamples() / clip->sampleRate, seconds, 0.05);
        // The tolerance is 0.061, so peaks from 0.439 to 0.561 pass, the upper end being 1 dB
        // above the source's 0.5.
        EXPECT_NEAR (clip->buffer.getMagnitude (0, clip->buffer.getNumSamples()), 0.5f, 0.5f * 0.122f);
    }
}

TEST_F (Mp3Reading, EveryKindOfStreamDecodesToItsSourceOnTimeAndNoLouder)
{
    enum class Change
    {
        none,
        twoTags,
        vbriFrame,
        junkBefore,
        noiseAfterEveryTenthFrame,
        quarterOverwritten,
    };

    const struct
    {
        const char* name;
        Mp3Encoding encoding;
        Change change = Change::none;
    } cases[] {
        { "MPEG-1, 44.1 kHz", { .sampleRate = 44100.0, .kbps = 128 } },
        { "MPEG-1, 48 kHz mono", { .sampleRate = 48000.0, .numChannels = 1 } },
        { "MPEG-1, 32 kHz, variable", { .sampleRate = 32000.0, .variableRate = true } },
        { "MPEG-2, 22.05 kHz", { .sampleRate = 22050.0 } },
        { "MPEG-2, 24 kHz, variable", { .sampleRate = 24000.0, .variableRate = true } },
        { "MPEG-2, 16 kHz mono", { .sampleRate = 16000.0, .numChannels = 1 } },
        { "MPEG-2.5, 8 kHz mono", { .sampleRate = 8000.0, .numChannels = 1, .kbps = 32 } },
        { "MPEG-2.5, 11.025 kHz, variable", { .sampleRate = 11025.0, .variableRate = true } },
        { "Free format", { .sampleRate = 44100.0, .kbps = 200, .freeFormat = true } },
        { "Variable, no length frame, 48 kHz", { .variableRate = true, .lengthFrame = false } },
        { "Variable, no length frame, 44.1 kHz",
          { .sampleRate = 44100.0, .variableRate = true, .lengthFrame = false } },
        { "MPEG-2, no length frame", { .sampleRate = 22050.0, .lengthFrame = false } },
        { "VBRI", { .sampleRate = 44100.0, .variableRate = true, .lengthFrame = false }, Change::vbriFrame },
        { "Two ID3v2 tags", { .sampleRate = 44100.0, .kbps = 128, .tagged = true }, Change::twoTags },
        { "4 KB of junk first", { .sampleRate = 44100.0, .kbps = 128 }, Change::junkBefore },
        { "Noise after every tenth frame", { .seconds = 2.0 }, Change::noiseAfterEveryTenthFrame },
        { "5 s of 20 overwritten",
          { .sampleRate = 44100.0, .seconds = 20.0, .kbps = 128 },
          Change::quarterOverwritten },
    };

    for (const auto& [name, encodingWithoutLength, change] : cases)
    {
        SCOPED_TRACE (name);
        auto encoding = encodingWithoutLength;
        // A case that leaves the length at its default gets one second. A case that states the
        // default length explicitly can't be told apart and gets one second as well.
        encoding.seconds = encoding.seconds == Mp3Encoding().seconds ? 1.0 : encoding.seconds;
        const auto rate = encoding.sampleRate;
        const auto source = sweep (encoding.seconds, rate);
        const auto frames = encodeMp3 (source, encoding);
        // A layer III frame holds 1152 samples in MPEG-1, whose rates start at 32 kHz, and 576 in
        // MPEG-2 and 2.5, whose rates lie below that.
        const auto frameSamples = rate >= 32000.0 ? 1152 : 576;
        const auto bytes = [&]
        {
            switch (change)
            {
                case Change::twoTags:
                    // The second tag is half a megabyte of noise, in which chance frame headers
                    // may turn up. The audio starts only after both tags, so both sizes must be
                    // honoured to find it.
                    return joined ({ id3v2Tag ("TIT2", { "\0Tone", 5 }), pictureTag (500'000), frames });
                case Change::vbriFrame: return withVbriFrame (frames);
                case Change::junkBefore: return joined ({ noiseBytes (4096, 3), frames });
                case Change::noiseAfterEveryTenthFrame:
                    return withNoiseEvery (frames, 10 * 192, 30); // 64 kbit/s at 48 kHz: 192 bytes a frame
                // `scratched` reads a file, so the intact stream is written first. At a constant
                // rate, bytes map evenly to time: of 20 s, about 7.5 s to 12.5 s are lost.
                case Change::quarterOverwritten: return scratched (writeBytes ("Whole.mp3", frames), 0.375, 0.625, 4);
                case Change::none: break;
            }

            return frames;
        }();

        // Dots and commas become spaces, which leaves the dot of the extension as the only one in
        // the file name.
        const auto file = writeBytes (juce::String (name).replaceCharacters (".,", "  ") + ".mp3", bytes);
        ASSERT_EQ (whyNotAudio (file), "");
        const auto clip = decodeAudioFile (file);
        ASSERT_TRUE (clip);
        const auto& decoded = clip->buffer;
        const auto length = decoded.getNumSamples();
        const auto damaged = change == Change::noiseAfterEveryTenthFrame || change == Change::quarterOverwritten;
        EXPECT_EQ (clip->sampleRate, rate);
        EXPECT_EQ (decoded.getNumChannels(), encoding.numChannels);
        // The limit is 1 dB above the source's peak, about 0.561, which leaves room for the small
        // overshoot of lossy coding.
        EXPECT_LE (decoded.getMagnitude (0, length), 0.5f * juce::Decibels::decibelsToGain (1.0f));

        if (damaged)
        {
            // The frames that the damage reached are silent, and keep their time: the last second is on time.
            const auto lastSecond = juce::Range<int> (source.getNumSamples() - (int) rate, source.getNumSamples());
            EXPECT_NEAR (length, source.getNumSamples(), frameSamples);
            EXPECT_EQ (lagOf (decoded, source, lastSecond, 1200, 1200), 0);
            continue;
        }

        // Without a LAME frame nothing states the encoder's delay, which then stays with the decoder's: 1,105 samples
        // for LAME's encoder, and the end is within a frame of where the encoder's input ended.
        const auto known = encoding.lengthFrame;
        // The part starts at 1200 because lags down to -1200 are tried. The upper limit must
        // exceed the largest lag expected, 1105 + 1152 = 2257 samples with the VBRI frame.
        const auto lag = lagOf (decoded, source, { 1200, source.getNumSamples() }, 1200, 2400);
        const auto encoderFrames = change == Change::vbriFrame ? frameSamples : 0; // the VBRI frame holds no audio
        EXPECT_EQ (lag, known ? 0 : 1105 + encoderFrames);
        // Subtracting the lag counts the samples from the source's start on. With a length frame
        // both bounds are the same, so the length must match exactly; without one, up to a frame
        // of padding may follow.
        EXPECT_GE (length - lag, source.getNumSamples());
        EXPECT_LE (length - lag, source.getNumSamples() + (known ? 0 : frameSamples));
    }
}

TEST_F (Mp3Reading, LayersOneAndTwoPlayAsLongAsTheirFrames)
{
    // Mono frames at 128 kbit/s and 44.1 kHz without padding, that give nothing to any subband: silence.
    const struct
    {
        const char* name;
        juce::uint8 layerByte, bitRateByte;
        int frameBytes, frameSamples;
    } layers[] {
        { "Layer I.mp3", 0xff, 0x40, 34 * 4, 384 },
        { "Layer II.mp3", 0xfd, 0x80, 417, 1152 },
    };
    constexpr int numFrames = 100;

    for (const auto& [name, layerByte, bitRateByte, frameBytes, frameSamples] : layers)
    {
        SCOPED_TRACE (name);
        juce::MemoryBlock frame ((size_t) frameBytes, true);
        const juce::uint8 header[] { 0xff, layerByte, bitRateByte, 0xc0 };
        frame.copyFrom (header, 0, sizeof (header));
        juce::MemoryBlock bytes;

        for (int i = 0; i < numFrames; ++i)
            bytes.append (frame.getData(), frame.getSize());

        const auto clip = decodeAudioFile (writeBytes (name, bytes));
        ASSERT_TRUE (clip);
        EXPECT_EQ (clip->sampleRate, 44100.0);
        EXPECT_EQ (clip->buffer.getNumSamples(), numFrames * frameSamples);
        EXPECT_EQ (clip->buffer.getMagnitude (0, clip->buffer.getNumSamples()), 0.0f);
    }
}

TEST_F (Mp3Reading, FilesJoinedOneAfterTheOtherPlayWholeAndTheFirstOnTime)
{
    constexpr double rate = 44100.0;
    constexpr int delays = 1105, frameSamples = 1152;
    const auto source = sweep (1.0, rate);
    const auto frames = encodeMp3 (source, { .sampleRate = rate, .kbps = 128 });
    const auto clip = decodeAudioFile (writeBytes ("Joined.mp3", joined ({ frames, frames })));
    ASSERT_TRUE (clip);

    // Only the first file's LAME frame is read: the padding of both, the second's LAME frame, which plays as a silent
    // frame, and its delay stay.
    const auto length = clip->buffer.getNumSamples(), twice = 2 * source.getNumSamples();
    EXPECT_GE (length, twice + delays);
    // With 44,100 samples in each file, the length must lie between 89,305 and 92,761.
    EXPECT_LE (length, twice + delays + 3 * frameSamples);
    // Ending the part 1200 samples early keeps even the latest lag within the first copy, so the
    // second can't affect the result.
    EXPECT_EQ (lagOf (clip->buffer, source, { 1200, source.getNumSamples() - 1200 }, 1200, 1200), 0);
}

TEST_F (Mp3Reading, ReadsInAnyOrderGiveWhatOneReadFromTheStartGives)
{
    const auto whole = encodeMp3 (sweep (4.0, 44100.0), { .sampleRate = 44100.0, .seconds = 4.0, .kbps = 128 });
    // "Scratched.mp3" holds the intact bytes and merely serves as the input of `scratched`; the
    // file under test is "Overwritten.mp3".
    const juce::File files[] {
        writeBytes ("Whole.mp3", whole),
        writeBytes ("Overwritten.mp3", scratched (writeBytes ("Scratched.mp3", whole), 0.4, 0.6, 5)),
    };

    for (const auto& file : files)
    {
        SCOPED_TRACE (file.getFileName());
        const auto reader = openAudioFile (file);
        ASSERT_NE (reader, nullptr);
        const auto length = (int) reader->lengthInSamples;
        // The same reader then serves the shuffled reads, so the first of them starts from
        // wherever this full decoding left it.
        const auto inOrder = decodeAudio (*reader);
        ASSERT_TRUE (inOrder);

        // Blocks that end and begin inside frames, inside the lost ones and inside the fade after them.
        constexpr int blockLength = 5000;
        std::vector<int> starts;

        for (int start = 0; start < length; start += blockLength)
            starts.push_back (start);

        std::ranges::reverse (starts);
        // The reversed list only ever jumps back. The swap adds jumps forward: for 176,400 samples
        // there are 36 starts, and 170,000 changes places with 85,000.
        std::swap (starts[1], starts[starts.size() / 2]);
        juce::AudioBuffer<float> shuffled (2, length);

        // `start` is given twice, as the place in the buffer and in the file, so each block lands
        // where it belongs. The last block is cut to what remains.
        for (const auto start : starts)
            reader->read (&shuffled, start, std::min (blockLength, length - start), start, true, true);

        // Adding with a gain of -1 subtracts the reference, so what is left is the difference,
        // which must stay under 1.0e-4, or -80 dB.
        for (int channel = 0; channel < 2; ++channel)
            shuffled.addFrom (channel, 0, inOrder->buffer, channel, 0, length, -1.0f);

        EXPECT_LT (shuffled.getMagnitude (0, length), 1.0e-4f);
    }
}

TEST_F (Mp3Reading, AStopIsSeenAtTheNextStepWhereverTheDecoderIs)
{
    const auto file = writeMp3 (home().getChildFile ("Long.mp3"), { .seconds = 30.0 });
    int steps = 0;
    // The callback never returns true, so the decoding runs to its end and `steps` counts how
    // often it asked. The points to stop at are derived from that count.
    ASSERT_TRUE (decodeAudioFile (file, [&] { return ++steps < 0; }));

    // In the check, the scan and the decoding: every read and seek asks, and a stop fails them all.
    for (const auto stopAt : { 1, steps / 100, steps / 4, steps / 2, steps - 10 })
    {
        SCOPED_TRACE (stopAt);
        int asked = 0;
        // The callback first says stop on call stopAt + 1 and keeps saying so. With stopAt at 1,
        // the second call says stop, and at most 11 calls may be made in all.
        EXPECT_FALSE (decodeAudioFile (file, [&] { return ++asked > stopAt; }));
        EXPECT_LE (asked - stopAt, 10);
    }
}

TEST_F (Mp3Reading, ABoxOfNoiseNamedMp3FailsToLoadAndSaysWhy)
{
    // Noise of the same size and seed is refused in the first test; here the refusal has to come
    // through the loader.
    const auto file = writeBytes ("Broken.mp3", noiseBytes (5000, 1));
    setBox (1, BoxKind::sample, file);

    EXPECT_FALSE (loader.loadFileIntoBox (1));
    EXPECT_TRUE (box (1).hasError());
    EXPECT_EQ (context.samples.getBoxSlot (1), nullptr);
    // The loader puts the page and box in front of the reason and ends the entry with a line
    // break.
    EXPECT_EQ (loader.takeLoadErrors(),
               "Page: 1, box: 1: Not audio in a format that QUARVEL reads: " + file.getFullPathName() + "\n");
}
} // namespace quarvel::test
