#pragma once

namespace juce
{
class AudioDeviceManager;
class AudioProcessor;
class DialogWindow;
} // namespace juce

namespace quarvel
{

/** Opens the application's choice of audio and MIDI devices, in the active theme. The window deletes itself when it is
    closed; delete it sooner if the devices go first. Message thread. */
juce::DialogWindow* showAudioSettingsDialog (juce::AudioDeviceManager&, const juce::AudioProcessor&);

} // namespace quarvel
