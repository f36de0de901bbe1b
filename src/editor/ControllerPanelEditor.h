#pragma once

#include "editor/SideColumn.h"
#include "editor/grid/LaunchpadEditor.h"
#include "editor/header/LeftToolbarEditor.h"
#include "editor/header/MainMenu.h"
#include "editor/header/MasterVolEditor.h"
#include "editor/header/PlayerEditor.h"
#include "editor/header/TempoEditor.h"

namespace quarvel
{

/** The main panel: the header with its menu and controls, the grid and the side column. It is also the container
    through which the media explorer drags files onto the grid. Message thread. */
class ControllerPanelEditor final : public juce::Component, public juce::DragAndDropContainer
{
public:
    static constexpr int narrowWidth = 603;
    static constexpr int wideWidth = 1077;
    static constexpr int preferredHeight = 687;

    explicit ControllerPanelEditor (OrvAudioProcessor&);

    int getPreferredWidth() const { return sideColumn->isAnyPanelOpen() ? wideWidth : narrowWidth; }

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress& key) override { return sideColumn->offerKey (key); }

private:
    OrvAudioProcessor& processor;

    MainMenu mainMenu { processor };
    LeftToolbarEditor leftToolbar { processor };
    PlayerEditor playerEditor { processor };
    TempoEditor tempoEditor { processor };
    MasterVolEditor masterVolEditor { processor };

    LaunchpadEditor launchpadEditor { processor };

    std::unique_ptr<SideColumn> sideColumn;
};

} // namespace quarvel
