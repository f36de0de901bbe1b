#include "samples/audio/AudioFiles.h"
#include "support/AudioFiles.h"
#include "support/Mp3Files.h"
#include "support/Ratio.h"
#include "support/TemporaryHome.h"

// How much longer 30 seconds of an MP3 take to decode than the same audio as a WAV file, as a load decodes them.
namespace quarvel
{
namespace
{
constexpr double rate = 44100.0, seconds = 30.0;

void decode (benchmark::State& state, const juce::File& file)
{
    for (auto _ : state)
        if (! decodeAudioFile (file))
            state.SkipWithError ("the file did not decode");
}

void decodeMp3 (benchmark::State& state)
{
    decode (state, test::writeMp3 (test::home().getChildFile ("Tone.mp3"),
                                   { .sampleRate = rate, .seconds = seconds, .kbps = 192 }));
}

void decodeWav (benchmark::State& state)
{
    decode (state, test::writeAudio (test::home().getChildFile ("Tone.wav"), test::sine (440.0, seconds, rate), rate));
}

BENCHMARK (decodeMp3)->UseRealTime()->Unit (benchmark::kMillisecond);
BENCHMARK (decodeWav)->UseRealTime()->Unit (benchmark::kMillisecond);

// The decoder scans every frame's header for the exact length before it decodes, and synthesises each sample from
// 32 subbands, where a WAV file's samples are only converted: about 20 ms against 5.5 ms here, a ratio near 4. The
// limit leaves room for a busy machine, and fails a decoder that reads the file more than twice or decodes a frame
// twice; JUCE's reader took 442 ms, 80 times the WAV's time.
const bench::Ratio mp3Decoding { "Decoding 30 s of MP3 / of WAV", "decodeMp3", "decodeWav", 6.0 };
} // namespace
} // namespace quarvel
