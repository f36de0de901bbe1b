#include "dialogs/settings/AudioSettings.h"

#include "widgets/kx/KXLookAndFeel.h"

#include <juce_audio_utils/juce_audio_utils.h>

namespace quarvel
{
namespace
{
/** JUCE's device selector under our look-and-feel. The instrument has no audio input, so there is none to choose. */
class SettingsComponent final : public juce::Component
{
public:
    SettingsComponent (juce::AudioDeviceManager& devices, const juce::AudioProcessor& processor)
        : deviceSelector (devices, 0, 0, 0, processor.getBus (false, 0)->getDefaultLayout().size(),
                          processor.acceptsMidi(), processor.producesMidi(), true /*stereo pairs*/,
                          false /*hide advanced options*/)
    {
        setOpaque (true);
        setLookAndFeel (&kxLookAndFeel);
        addAndMakeVisible (deviceSelector);
        deviceSelector.setSize (500, 550);
    }

    ~SettingsComponent() override { setLookAndFeel (nullptr); }

    juce::Colour getBackground() const { return findColour (juce::ResizableWindow::backgroundColourId); }

    void paint (juce::Graphics& g) override { g.fillAll (getBackground()); }

    /** The selector sets its own height, to suit the chosen device. */
    void childBoundsChanged (Component*) override { setSize (deviceSelector.getWidth(), deviceSelector.getHeight()); }

private:
    kx::KXLookAndFeel kxLookAndFeel;
    juce::AudioDeviceSelectorComponent deviceSelector;
};
} // namespace

juce::DialogWindow* showAudioSettingsDialog (juce::AudioDeviceManager& devices, const juce::AudioProcessor& processor)
{
    auto content = std::make_unique<SettingsComponent> (devices, processor);

    juce::DialogWindow::LaunchOptions options;
    options.dialogTitle = "Audio/MIDI Settings";
    options.dialogBackgroundColour = content->getBackground();
    options.resizable = false;
    options.content.setOwned (content.release());

    return options.launchAsync();
}

} // namespace quarvel
