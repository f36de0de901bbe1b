#include "editor/ControllerPanelEditor.h"

#include "editor/Wordmark.h"

namespace quarvel
{
namespace
{
constexpr int tooltipDelayMs = 1000;
constexpr juce::uint32 tooltipTextColour = 0xFFBBBBBB;
constexpr float tooltipFontHeight = 13.0f;
} // namespace

void TooltipLookAndFeel::drawTooltip (juce::Graphics& g, const juce::String& text, int width, int height)
{
    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colour (tooltipTextColour));
    g.setFont (getFont (Face::roboto, tooltipFontHeight));
    g.drawFittedText (text, 0, 0, width, height, juce::Justification::centred, 1);
}

ControllerPanelEditor::ControllerPanelEditor (OrvAudioProcessor& processorToUse)
    : Component ("Controller Panel"), processor (processorToUse), tooltipWindow (this, tooltipDelayMs)
{
    setComponentID ("ControllerPanelEditor");
    setOpaque (true);
    setWantsKeyboardFocus (true);
    tooltipWindow.setLookAndFeel (&tooltipLookAndFeel);

    addAndMakeVisible (mainMenu);
    addAndMakeVisible (leftToolbar);
    addAndMakeVisible (playerEditor);
    addAndMakeVisible (tempoEditor);
    addAndMakeVisible (masterVolEditor);
    addAndMakeVisible (launchpadEditor);

    sideColumn = std::make_unique<SideColumn> (processor, *this);
}

ControllerPanelEditor::~ControllerPanelEditor()
{
    tooltipWindow.setLookAndFeel (nullptr);
}

void ControllerPanelEditor::paint (juce::Graphics& g)
{
    g.fillAll (kx::themeColour (kx::ColourRole::panel));
    drawWordmark (g, juce::Rectangle (247, getHeight() - 30, 107, 17).toFloat());
}

void ControllerPanelEditor::resized()
{
    mainMenu.setBounds (5, 5, getWidth(), 17);
    leftToolbar.setBounds (10, 28, 200, 24);
    playerEditor.setBounds (220, 25, 125, 29);
    tempoEditor.setBounds (352, 25, 140, 29);
    masterVolEditor.setBounds (499, 25, 94, 29);
    launchpadEditor.setTopLeftPosition (10, 60);
}

} // namespace quarvel
