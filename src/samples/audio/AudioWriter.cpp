/*
 * Encodes a buffer into a file, through either a JUCE format or LAME. The public functions refuse
 * an empty buffer before the file is touched, then give writeFile a callback that encodes into its
 * stream and reports failure as a Result. One encode overload feeds a JUCE writer block by block
 * and can be stopped; the other drives a LAME handle, which configure must have set up, and runs
 * to its end.
 */
#include "samples/audio/AudioWriter.h"

#include "assets/JuceCompat.h"
#include "core/files/SafeWrite.h"

#include <lame/lame.h>

namespace quarvel
{
namespace
{
constexpr int writeBlockLength = 1 << 16; // samples of each channel between two looks at the stop check
// LAME's scale runs from 0, the best and slowest, to 9.
constexpr int mp3Quality = 2;
constexpr int mp3FrameSamples = 1152;
// Has to hold the most that LAME may return from one call, 1.25 * 1152 + 7200 = 8640 bytes, so
// check it before raising mp3FrameSamples.
constexpr int mp3BufferBytes = 25024;

const auto emptyBuffer = "Buffer is empty";
const auto stopped = "Stopped";

juce::Result encode (juce::AudioFormat& format, const juce::AudioBuffer<float>& audio, double sampleRate,
                     int bitsPerSample, const StopCheck& shouldStop, juce::OutputStream& destination)
{
    // A JUCE writer takes over the stream it is given, but `destination` stays the caller's, so
    // the writer gets a borrowed one.
    auto stream = borrowStream (destination);
    const auto writer = makeWriter (format, stream, sampleRate, audio.getNumChannels(), bitsPerSample, 0);

    if (writer == nullptr)
        return juce::Result::fail ("Failed to create "
                                   + format.getFormatName().upToLastOccurrenceOf (" file", false, false) + " writer");

    for (int start = 0; start < audio.getNumSamples(); start += writeBlockLength)
    {
        if (shouldStop())
            return juce::Result::fail (stopped);

        if (! writer->writeFromAudioSampleBuffer (audio, start,
                                                  std::min (writeBlockLength, audio.getNumSamples() - start)))
            return juce::Result::fail ("Failed writing audio data");
    }

    // The writer is destroyed on return, and that is when JUCE's WAV and AIFF writers put the
    // final sizes into the header. It must not outlive `destination`.
    return juce::Result::ok();
}

bool configure (lame_t lame, bool stereo, double sampleRate, int bitrate)
{
    // LAME refuses an output rate that MPEG audio lacks, and then picks one itself.
    lame_set_in_samplerate (lame, static_cast<int> (sampleRate));
    lame_set_out_samplerate (lame, static_cast<int> (sampleRate));
    lame_set_num_channels (lame, stereo ? 2 : 1);
    lame_set_mode (lame, stereo ? JOINT_STEREO : MONO);
    lame_set_VBR (lame, vbr_off);
    lame_set_brate (lame, bitrate);
    lame_set_quality (lame, mp3Quality);
    // Checks and fixes the settings above, so they all have to be made before it.
    return lame_init_params (lame) >= 0;
}

juce::Result encode (lame_t lame, const juce::AudioBuffer<float>& audio, juce::OutputStream& destination)
{
    std::vector<unsigned char> bytes (mp3BufferBytes);
    const auto* left = audio.getReadPointer (0);
    // Mono audio gives the same pointer twice, and channels after the second are ignored. The
    // buffer needs at least one channel.
    const auto* right = audio.getReadPointer (std::min (1, audio.getNumChannels() - 1));

    // The turn after the last samples flushes the encoder and ends the loop: 3000 samples go in as
    // 1152, 1152 and 696, then the count is -456 and LAME gives up what it still holds.
    for (int position = 0;; position += mp3FrameSamples)
    {
        const auto count = std::min (mp3FrameSamples, audio.getNumSamples() - position);
        const auto size = count > 0 ? lame_encode_buffer_ieee_float (lame, left + position, right + position, count,
                                                                     bytes.data(), mp3BufferBytes)
                                    : lame_encode_flush (lame, bytes.data(), mp3BufferBytes);
        // Zero is no error: LAME returns nothing until it has gathered enough samples for a frame.
        if (size < 0)
            return juce::Result::fail ("LAME encoding error (code " + juce::String (size) + ")");

        if (! destination.write (bytes.data(), static_cast<size_t> (size)))
            return juce::Result::fail ("Failed writing audio data");

        if (count <= 0)
            break;
    }

    // The first frame was left blank for the header that tells players the length and the encoder's delay.
    destination.setPosition (0);
    // Only after the flush does LAME know the totals for this frame, so it cannot be written
    // earlier. `bytes` is free for reuse, since its last contents are already in the stream.
    destination.write (bytes.data(), lame_get_lametag_frame (lame, bytes.data(), bytes.size()));
    return juce::Result::ok();
}
} // namespace

juce::Result writeAudioFile (const juce::File& file, juce::AudioFormat& format, const juce::AudioBuffer<float>& audio,
                             double sampleRate, int bitsPerSample, const StopCheck& shouldStop, AtALink atALink)
{
    if (audio.getNumSamples() == 0)
        return juce::Result::fail (emptyBuffer);

    return writeFile (
        file,
        [&] (juce::OutputStream& stream)
        { return encode (format, audio, sampleRate, bitsPerSample, shouldStop, stream); },
        atALink);
}

juce::Result writeMp3File (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate,
                           int bitrate)
{
    if (audio.getNumSamples() == 0)
        return juce::Result::fail (emptyBuffer);

    const std::unique_ptr<lame_global_flags, decltype (&lame_close)> lame (lame_init(), lame_close);

    if (lame == nullptr)
        return juce::Result::fail ("Failed to initialise LAME encoder");

    // Settled before writeFile is called, so settings that LAME refuses never reach the target.
    if (! configure (lame.get(), audio.getNumChannels() > 1, sampleRate, bitrate))
        return juce::Result::fail ("LAME parameter initialisation failed");

    return writeFile (file, [&] (juce::OutputStream& stream) { return encode (lame.get(), audio, stream); });
}

juce::Result writeAudioFile (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate,
                             int bitrate)
{
    if (file.hasFileExtension ("mp3"))
        return writeMp3File (file, audio, sampleRate, bitrate);

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    // `formats` owns the format it returns, so it has to live until the writing is done. The
    // bitrate is dropped here, and the depth is defaultBitsPerSample.
    if (auto* format = formats.findFormatForFileExtension (file.getFileExtension()))
        return writeAudioFile (file, *format, audio, sampleRate);

    return juce::Result::fail ("Unknown audio format.");
}

} // namespace quarvel
