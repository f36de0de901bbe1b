/*
 * Builds the row of icon buttons and keeps their look in step with the program. A click publishes
 * a modal event, calls a panel toggle or silences all sounds, and does not touch the button's own
 * look. That look comes back by two paths: a subscription to the side column's settings marks the
 * open panels, and a timer polls what the players are doing.
 */
#include "editor/header/LeftToolbarEditor.h"

#include "editor/SideColumn.h"
#include "editor/header/PanelToggles.h"
#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{
namespace
{
constexpr int refreshMs = 200;
}

LeftToolbarEditor::LeftToolbarEditor (OrvAudioProcessor& processorToUse) : processor (processorToUse)
{
    setOpaque (true);

    auto& context = processor.context;
    // Each of these makes a click handler. The handlers refer to the processor's context itself
    // and not to a local copy, so they outlive the constructor but need the context to outlive the
    // buttons.
    const auto send = [&context] (ModalTypes type) { return [&context, type] { context.modalEvents.publish (type); }; };
    const auto call = [&context] (void (*toggle) (Context&)) { return [&context, toggle] { toggle (context); }; };

    // Inside a host the project is saved with the host's own, so the button can only mean a copy.
    const auto save = processor.isStandalone ? ModalTypes::SaveProject : ModalTypes::SaveProjectAs;

    // Positions are fixed: 28 pixels from one button to the next, and 32 where a new group starts,
    // which leaves room for the separator that paint() draws.
    initButton (openBtn, 0, icon::open, "Open project", send (ModalTypes::OpenProject));
    initButton (saveBtn, 28, icon::save, "Save", send (save));
    initButton (mediaExplorerBtn, 56, icon::mediaExplorer, "Media Explorer", call (toggleMediaExplorer));
    initButton (editBoxBtn, 88, icon::edit, "Edit box", call (toggleBoxEditorFromToolbar));
    initButton (pageBtn, 116, icon::move, "Edit page", call (togglePageEditorFromToolbar));
    initButton (timelineBtn, 144, icon::timelineEdit, "Switch to arrangement mode", call (toggleArrangerFromToolbar));
    initButton (soundsOffBtn, 176, icon::soundOff, "All sounds off",
                [this] { processor.controllerPanel.allSoundsOff(); });

    panelSubscription = processor.settings.watch (SideColumn::settingKeys(), [this] { showOpenPanels(); });
    // The current state is shown at once, so the buttons are right before the first change of a
    // setting or the first tick of the timer.
    showOpenPanels();
    timerCallback();
    startTimer (refreshMs);
}

void LeftToolbarEditor::paint (juce::Graphics& g)
{
    g.fillAll (kx::themeColour (kx::ColourRole::panel));
    g.setColour (kx::themeColour (kx::ColourRole::separator));

    // The line stands 4 pixels left of the group's first button, so it follows when that button
    // moves: at x = 88 it is drawn at 84.
    for (const auto* firstOfGroup : { &editBoxBtn, &soundsOffBtn })
        g.fillRect (firstOfGroup->getX() - 4, 2, 1, 18);
}

void LeftToolbarEditor::initButton (kx::Button& button, int x, int iconIndex, const juce::String& tooltip,
                                    std::function<void()> onClick)
{
    button.setBackground (kx::Background::panel);
    button.setIcon (iconIndex);
    button.setTooltip (tooltip);
    button.onClick = std::move (onClick);
    // The width follows the icon while x is given, so a wider button does not push its neighbours
    // along.
    button.setBounds (x, 0, juce::roundToInt (button.getContentWidth()), button.getPreferredHeight());
    addAndMakeVisible (button);
}

void LeftToolbarEditor::showOpenPanels()
{
    const auto& settings = processor.settings;

    mediaExplorerBtn.setSelected (settings.get (setting::mediaExplorerActive));
    editBoxBtn.setSelected (settings.get (setting::boxEdited));
    pageBtn.setSelected (settings.get (setting::pageEdited));
    timelineBtn.setSelected (settings.get (setting::timelineActive));
}

void LeftToolbarEditor::timerCallback()
{
    // These two states come from the players and not from the watched settings, so they can lag by
    // up to refreshMs. The mode switch is disabled while the loop player runs; whether it looks
    // selected is still up to showOpenPanels().
    soundsOffBtn.setSelected (processor.samplePlayer.isSounding());
    timelineBtn.setDisabled (processor.loopPlayer.isRunning());
}

} // namespace quarvel
