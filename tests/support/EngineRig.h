#pragma once

#include "support/Rig.h"

namespace quarvel::test
{
// At the rig's 48 kHz and 120 BPM.
inline constexpr int samplesPerBeat = 24000;
inline constexpr int samplesPerBar = 4 * samplesPerBeat;

inline SampleSlotPtr slotOf (juce::AudioBuffer<float> audio, double sampleRate = defaultRate)
{
    auto slot = std::make_shared<SampleSlot>();
    slot->length = audio.getNumSamples();
    slot->numChannels = audio.getNumChannels();
    slot->sampleRate = sampleRate;
    slot->seconds = slot->length / sampleRate;
    slot->buffer = std::move (audio);
    return slot;
}

/** A rig at 120 BPM with a pad controller, whose boxes get their audio without a file. */
struct EngineRig : Rig
{
    explicit EngineRig (double sampleRate = defaultRate, int blockSize = 512) : Rig (sampleRate, blockSize)
    {
        settings.set (setting::bpm, 120.0);
        settings.set (setting::launchpadType, controllerType::launchpad);
    }

    /** `keys` is JSON text for the inside of the box's record. */
    void addSample (int id, juce::AudioBuffer<float> audio, const juce::String& keys = {})
    {
        addAudioBox (id, R"({"type": 5)", keys, std::move (audio));
    }

    /** One bar in group 1 at 120 BPM, unless `keys` says otherwise. */
    void addLoop (int id, juce::AudioBuffer<float> audio, const juce::String& keys = {})
    {
        addAudioBox (id, R"({"type": 6, "group": 1, "length": 1, "bpm": 120)", keys, std::move (audio));
    }

    /** Switches on an arrangement of these bars, given as JSON text. */
    void setTimeline (const juce::String& bars)
    {
        context.boxes.edit ([&] (juce::var& data)
                            { data.getDynamicObject()->setProperty (modelKey::timeline, parseJson (bars)); });
        settings.set (setting::timelineActive, true);
    }

    /** A press on the grid, rather than on the controller. */
    void click (int pad) { context.launchpadEvents.publish ({ LaunchpadEvent::padDown, pad, maxVelocity }); }

private:
    void addAudioBox (int id, const juce::String& opening, const juce::String& keys, juce::AudioBuffer<float> audio)
    {
        const auto text =
            opening + R"(, "filePath": "/a.wav", "color": 6, "vol": 100)" + (keys.isEmpty() ? "" : ", " + keys) + "}";
        const Box box (parseJson (text), id);
        context.samples.setBoxVoice (id, slotOf (std::move (audio)),
                                     VoiceMix::fromBox (box.volume(), box.pan(), box.outputPair()));
        setBox (id, text);
    }
};

struct TimedMidi
{
    int sample, status, number, value;
};

inline juce::MidiBuffer midi (std::initializer_list<TimedMidi> messages)
{
    juce::MidiBuffer buffer;

    for (const auto& message : messages)
        buffer.addEvent (juce::MidiMessage (message.status, message.number, message.value), message.sample);

    return buffer;
}

inline TimedMidi press (int pad, int sample = 0, int velocity = maxVelocity)
{
    return { sample, 0x90, launchpad::padNote (pad), velocity };
}

inline TimedMidi control (int controller, int sample = 0)
{
    return { sample, 0xB0, controller, 127 };
}

/** The messages as text, such as "90 51 15": all of them, or those about one note. */
inline std::vector<std::string> hexOf (const juce::MidiBuffer& buffer, std::optional<int> note = {})
{
    std::vector<std::string> texts;

    for (const auto message : buffer)
        if (! note || message.data[1] == *note)
            texts.push_back (juce::String::toHexString (message.data, message.numBytes).toStdString());

    return texts;
}

/** The samples at which a channel jumps, other than into silence. In constant or rising audio, that is where
    playbacks begin, and where a loop's pass runs into the next. */
inline std::vector<int> onsets (const Output& output, int channel = 0)
{
    constexpr float jump = 0.05f;
    std::vector<int> samples;
    auto previous = 0.0f;

    for (int i = 0; i < output.audio.getNumSamples(); ++i)
        if (const auto value = output.audio.getSample (channel, i);
            std::abs (value - std::exchange (previous, value)) > jump && std::abs (value) > jump)
            samples.push_back (i);

    return samples;
}

/** Audio whose value tells how far it has played: it rises from `first` by 0.1 in each bar. */
inline juce::AudioBuffer<float> rising (float first, int bars)
{
    juce::AudioBuffer<float> audio (1, bars * samplesPerBar);

    for (int i = 0; i < audio.getNumSamples(); ++i)
        audio.setSample (0, i, first + 0.1f * static_cast<float> (i) / samplesPerBar);

    return audio;
}
} // namespace quarvel::test
