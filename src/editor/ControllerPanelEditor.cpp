/*
 * Assembles the main panel and gives its parts fixed positions, so a wider window makes room for
 * the side column without moving the header or the grid.
 */
#include "editor/ControllerPanelEditor.h"

#include "editor/Wordmark.h"

namespace quarvel
{

ControllerPanelEditor::ControllerPanelEditor (OrvAudioProcessor& processorToUse)
    : Component ("Controller Panel"), processor (processorToUse)
{
    setComponentID ("ControllerPanelEditor");
    setOpaque (true);
    setWantsKeyboardFocus (true);

    addAndMakeVisible (mainMenu);
    addAndMakeVisible (leftToolbar);
    addAndMakeVisible (playerEditor);
    addAndMakeVisible (tempoEditor);
    addAndMakeVisible (masterVolEditor);
    addAndMakeVisible (launchpadEditor);

    // getPreferredWidth() and keyPressed() use this pointer unchecked, so nothing earlier in the
    // constructor may lead to them.
    sideColumn = std::make_unique<SideColumn> (processor, *this);
}

void ControllerPanelEditor::paint (juce::Graphics& g)
{
    g.fillAll (kx::themeColour (kx::ColourRole::panel));
    // Measured from the bottom edge: at a height of 687 the wordmark starts at 657.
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
