/*
 * Draws a simple panel with three drop-downs, for the panel type, the MIDI channel and the group.
 * Each choice is written to the settings at once through its drop-down's callback. The other way
 * round, showSettings() selects what the settings hold.
 */
#include "editor/InstrumentPanelEditor.h"

#include "assets/Fonts.h"
#include "plugin/OrvAudioProcessor.h"
#include "widgets/my/WidgetTheme.h"

namespace quarvel
{
namespace
{
constexpr int numMidiChannels = 16;
// Stands for all groups in the drop-down only and is never stored. It must differ from every
// group's number, or the two could not be told apart.
constexpr int allGroupsId = 99;

// Each id equals the number shown, so a chosen channel or group can be stored without translation.
void addNumbers (MyGridCombo& combo, int count)
{
    for (int number = 1; number <= count; ++number)
        combo.addItem (juce::String (number), number);
}
} // namespace

InstrumentPanelEditor::InstrumentPanelEditor (OrvAudioProcessor& processor)
    : context (processor.context),
      panelTypeCombo (WidgetTheme::combo1),
      channelCombo (WidgetTheme::comboGrid2),
      groupCombo (WidgetTheme::comboGrid2)
{
    setWantsKeyboardFocus (true);
    initPanelTypeCombo();
    initChannelCombo();
    initGroupCombo();
}

void InstrumentPanelEditor::paint (juce::Graphics& g)
{
    const auto background = findColour (juce::ResizableWindow::backgroundColourId);
    g.fillAll (background);
    // Derived from the background, so that the text stands out in a light as well as a dark colour
    // scheme.
    g.setColour (background.contrasting());

    g.setFont (getFont (Face::roboto, 15.0f));
    g.drawFittedText ("Hello instrument panel ID: " + juce::String (context.settings.get (setting::instanceId)), 0, 30,
                      preferredWidth, 60, juce::Justification::centred, 1);

    g.setFont (getFont (Face::roboto, 12.0f));
    g.drawText ("CHANNEL:", 170, 6, 60, 30, juce::Justification::centredLeft);
    g.drawText ("GROUP:", 300, 6, 60, 30, juce::Justification::centredLeft);
}

void InstrumentPanelEditor::initPanelTypeCombo()
{
    panelTypeCombo.addItem ("Controller Panel", panel::controller);
    panelTypeCombo.addItem ("Instruent Panel", panel::instrument);
    panelTypeCombo.addItem ("Dev Panel", panel::developer);
    panelTypeCombo.setComboBounds (10, 10, 150);
    panelTypeCombo.setOnChange (
        [this] (int type)
        {
            // Written before the event goes out, so that whoever redraws the LEDs can already read
            // the new panel type.
            context.settings.set (setting::panelType, type);
            context.launchpadEvents.publish ({ LaunchpadEvent::refreshLeds });
        });
    addAndMakeVisible (panelTypeCombo);
}

void InstrumentPanelEditor::initChannelCombo()
{
    channelCombo.setComboBounds (230, 10, 60, 60, 2);
    addNumbers (channelCombo, numMidiChannels);
    channelCombo.setOnChange ([this] (int channel) { context.settings.set (setting::channelNo, channel); });
    addAndMakeVisible (channelCombo);
}

void InstrumentPanelEditor::initGroupCombo()
{
    groupCombo.setComboBounds (345, 10, 60, 90, 3);
    addNumbers (groupCombo, numGroups);
    groupCombo.addItem ("All", allGroupsId);
    // Translates the drop-down's id for storage: 3 is stored as 3, but 99 as
    // NoteEvent::everyGroup. showSettings() does the reverse, so the two must change together.
    groupCombo.setOnChange (
        [this] (int id) { context.settings.set (setting::groupNo, id == allGroupsId ? NoteEvent::everyGroup : id); });
    addAndMakeVisible (groupCombo);
}

// The constructor selects nothing, so the drop-downs match the settings only once this has been
// called, and it has to be called again when the settings change elsewhere.
void InstrumentPanelEditor::showSettings()
{
    const auto group = context.settings.get (setting::groupNo);

    panelTypeCombo.setSelectedId (context.settings.get (setting::panelType), false);
    channelCombo.setSelectedId (context.settings.get (setting::channelNo));
    groupCombo.setSelectedId (group == NoteEvent::everyGroup ? allGroupsId : group);
}

} // namespace quarvel
