/*
 * Builds MP3 data in memory with LAME for tests that read it. The encoder is set up first, then
 * its output is pieced together by hand in file order: ID3v2 tag, audio frames, APE tag, ID3v1
 * tag. The length frame is known only once the encoder has been flushed, so it is written over the
 * start of the frames afterwards. A failed check is recorded as a test failure and does not stop
 * the build.
 */
#include "support/Mp3Files.h"

#include <gtest/gtest.h>
#include <lame/lame.h>

namespace quarvel::test
{
namespace
{
constexpr float variableQuality = 2.0f;

using Bytes = std::vector<unsigned char>;

/** An APEv2 tag with its header and footer, holding a title. */
Bytes makeApeTag()
{
    const std::string key = "Title", value = "Tone";
    Bytes item;
    const auto append = [] (Bytes& to, juce::uint32 number)
    {
        // Lowest byte first, as the tag format wants: 2000 becomes D0 07 00 00.
        for (int i = 0; i < 4; ++i)
            to.push_back (static_cast<unsigned char> (number >> (8 * i)));
    };

    // An item is its value's size, its flags, the key and the value: 4 + 4 + 6 + 4 = 18 bytes
    // here.
    append (item, static_cast<juce::uint32> (value.size()));
    append (item, 0);
    item.insert (item.end(), key.begin(), key.end() + 1); // the key ends with its zero byte
    item.insert (item.end(), value.begin(), value.end());

    constexpr juce::uint32 hasHeader = 0x80000000, isHeader = 0x20000000;
    const auto frame = [&] (juce::uint32 flags)
    {
        Bytes bytes { 'A', 'P', 'E', 'T', 'A', 'G', 'E', 'X' };
        append (bytes, 2000);
        // The size counts the items and the footer but not the header: 18 + 32 = 50, in a tag of
        // 82 bytes.
        append (bytes, static_cast<juce::uint32> (item.size() + 32));
        append (bytes, 1);
        append (bytes, flags);
        bytes.resize (32);
        return bytes;
    };

    auto tag = frame (hasHeader | isHeader);
    tag.insert (tag.end(), item.begin(), item.end());
    const auto footer = frame (hasHeader);
    tag.insert (tag.end(), footer.begin(), footer.end());
    return tag;
}

Bytes encode (lame_t lame, const juce::AudioBuffer<float>& audio, bool lengthFrame)
{
    // The block has room for LAME's worst case of 1.25 bytes a sample plus 7200, which is 8640 for
    // a step of 1152.
    Bytes frames, block (1 << 16);
    constexpr int step = 1152;

    for (int position = 0; position < audio.getNumSamples(); position += step)
    {
        // The last step takes what is left: 3000 samples go in as 1152, 1152 and 696.
        const auto count = std::min (step, audio.getNumSamples() - position);
        // For mono, both pointers are to channel 0.
        const auto size = lame_encode_buffer_ieee_float (lame, audio.getReadPointer (0, position),
                                                         audio.getReadPointer (audio.getNumChannels() - 1, position),
                                                         count, block.data(), (int) block.size());
        EXPECT_GE (size, 0);
        // LAME holds samples back, so 0 bytes is normal. An error is negative and must not move
        // the iterator before the start.
        frames.insert (frames.end(), block.begin(), block.begin() + std::max (0, size));
    }

    const auto size = lame_encode_flush (lame, block.data(), (int) block.size());
    EXPECT_GE (size, 0);
    frames.insert (frames.end(), block.begin(), block.begin() + std::max (0, size));

    if (! lengthFrame)
        return frames;

    // The first frame was left empty for the one that tells the length and the encoder's delay.
    const auto tagFrame = lame_get_lametag_frame (lame, block.data(), block.size());
    EXPECT_TRUE (tagFrame > 0 && tagFrame <= frames.size());
    // The check above does not end the function, so the copy is capped at the size of the frames.
    std::copy_n (block.begin(), std::min (tagFrame, frames.size()), frames.begin());
    return frames;
}
} // namespace

juce::MemoryBlock encodeMp3 (const juce::AudioBuffer<float>& source, const Mp3Encoding& encoding)
{
    const std::unique_ptr<lame_global_flags, decltype (&lame_close)> lame (lame_init(), lame_close);
    const auto rate = static_cast<int> (encoding.sampleRate);
    const auto mono = encoding.numChannels == 1;

    // Equal rates keep LAME from choosing an output rate of its own and resampling.
    lame_set_in_samplerate (lame.get(), rate);
    lame_set_out_samplerate (lame.get(), rate);
    lame_set_num_channels (lame.get(), encoding.numChannels);
    lame_set_mode (lame.get(), mono ? MONO : JOINT_STEREO);

    if (encoding.variableRate)
    {
        lame_set_VBR (lame.get(), vbr_default);
        lame_set_VBR_quality (lame.get(), variableQuality);
    }
    else
    {
        lame_set_brate (lame.get(), encoding.kbps);
        lame_set_free_format (lame.get(), encoding.freeFormat ? 1 : 0);
    }

    lame_set_bWriteVbrTag (lame.get(), encoding.lengthFrame ? 1 : 0);

    // The tags are placed here, so that the length frame can be found after the ID3v2 tag.
    id3tag_init (lame.get());
    // Forces the ID3v2 tag, which LAME would leave out for a title that fits into ID3v1.
    id3tag_add_v2 (lame.get());
    id3tag_set_title (lame.get(), "Tone");
    lame_set_write_id3tag_automatic (lame.get(), 0);
    // Puts the settings above into effect, so they must come before it.
    EXPECT_GE (lame_init_params (lame.get()), 0);

    auto audio = source;
    // Keeps the samples, so a mono encoding takes the first channel of a wider source.
    audio.setSize (encoding.numChannels, audio.getNumSamples(), true);

    Bytes bytes, tag (1 << 12);

    if (encoding.tagged)
        bytes.assign (tag.begin(), tag.begin() + (int) lame_get_id3v2_tag (lame.get(), tag.data(), tag.size()));

    const auto frames = encode (lame.get(), audio, encoding.lengthFrame);
    bytes.insert (bytes.end(), frames.begin(), frames.end());

    if (encoding.tagged)
    {
        const auto ape = makeApeTag();
        bytes.insert (bytes.end(), ape.begin(), ape.end());
        // The ID3v2 bytes are in the result already, so their buffer is used again.
        bytes.insert (bytes.end(), tag.begin(),
                      tag.begin() + (int) lame_get_id3v1_tag (lame.get(), tag.data(), tag.size()));
    }

    return { bytes.data(), bytes.size() };
}

juce::File writeMp3 (const juce::File& file, const Mp3Encoding& encoding)
{
    const auto bytes = encodeMp3 (sine (440.0, encoding.seconds, encoding.sampleRate), encoding);
    file.getParentDirectory().createDirectory();
    EXPECT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
    return file;
}

juce::MemoryBlock noiseBytes (size_t count, int seed)
{
    juce::MemoryBlock bytes (count);
    juce::Random random (seed);
    random.fillBitsRandomly (bytes.getData(), bytes.getSize());
    return bytes;
}
} // namespace quarvel::test
