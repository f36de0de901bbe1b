#include "engine/beats/DrumPackSynth.h"

#include "engine/beats/DrumPack.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace quarvel
{
namespace
{
constexpr int numVoices = 16;
constexpr double initialSampleRate = 44100.0;
constexpr double maxSoundSeconds = 10.0;

/** Short enough to leave the stroke of the stick, long enough not to click. */
constexpr double attackSeconds = 0.001;

juce::SynthesiserSound::Ptr decode (const DrumPackEntry& entry)
{
    const auto file = entry.oggData();
    const std::unique_ptr<juce::AudioFormatReader> reader (juce::OggVorbisAudioFormat().createReaderFor (
        new juce::MemoryInputStream (file.data(), file.size(), false), true));

    if (reader == nullptr)
        return nullptr;

    juce::BigInteger notes;
    notes.setBit (entry.note);
    return new juce::SamplerSound (entry.longName, *reader, notes, entry.note, attackSeconds, entry.releaseSeconds,
                                   maxSoundSeconds);
}

/** The sounds never change, so they are decoded once for all the instances in a host. */
const std::vector<juce::SynthesiserSound::Ptr>& getDecodedSounds()
{
    static const auto sounds = []
    {
        std::vector<juce::SynthesiserSound::Ptr> decoded;

        for (const auto& entry : getDefaultDrumPack().entries)
            if (auto sound = decode (entry))
                decoded.push_back (std::move (sound));

        return decoded;
    }();

    return sounds;
}
} // namespace

DrumPackSynth::DrumPackSynth()
{
    setCurrentPlaybackSampleRate (initialSampleRate);

    for (int i = 0; i < numVoices; ++i)
        addVoice (new juce::SamplerVoice);

    for (const auto& sound : getDecodedSounds())
        addSound (sound);
}
} // namespace quarvel
