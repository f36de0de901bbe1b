#pragma once

#include "editor/grid/edits/DropImport.h"
#include "editor/grid/input/GridCommands.h"
#include "editor/grid/input/GridGestures.h"
#include "editor/grid/input/HeldControls.h"
#include "editor/grid/view/DragPicture.h"
#include "editor/grid/view/GridCells.h"
#include "editor/grid/view/PlaybackLook.h"

namespace quarvel
{
enum class ModalTypes;

/** The grid: one page of boxes laid out like the controller, with the group stop buttons above and the page buttons
    beside it. It sizes itself, runs while the instance is a controller panel, and follows the model, the players and
    the controller by itself. Message thread. */
class LaunchpadEditor : public juce::Component,
                        public juce::FileDragAndDropTarget,
                        public juce::DragAndDropTarget,
                        private juce::Timer
{
public:
    explicit LaunchpadEditor (OrvAudioProcessor&);
    ~LaunchpadEditor() override;

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;

    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    bool isInterestedInFileDrag (const juce::StringArray& paths) override;
    void filesDropped (const juce::StringArray& paths, int x, int y) override;

    bool isInterestedInDragSource (const SourceDetails&) override;
    void itemDragMove (const SourceDetails&) override;
    void itemDragExit (const SourceDetails&) override;
    void itemDropped (const SourceDetails&) override;

private:
    void followPanelType();
    void onEditorsChanged();
    void onModalEvent (ModalTypes, const juce::var& payload);
    void timerCallback() override;

    void setHoveredPad (std::optional<int>);
    void importAt (juce::Point<int>, const DropImport::Files&);

    /** Brings every cell up to date. Only those that look different repaint. */
    void refresh();
    void refreshPads();
    void refreshButtons();

    OrvAudioProcessor& processor;
    Context& context;

    HeldControls heldControls;
    GridCommands commands { processor };
    DropImport dropImport { processor };
    std::unique_ptr<GridGesture> gesture;
    std::optional<int> hoveredPad;
    bool focusTaken = false;

    GridAnimation animation;
    DragPicture dragPicture;
    std::array<LaunchpadMediaBox, padsPerPage> mediaBoxes;
    std::array<LaunchpadTopButton, numGroups> topButtons;
    std::array<LaunchpadPageBox, numPages> pageBoxes;

    std::vector<Subscription> whileActive;
    Subscription panelTypeSubscription;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LaunchpadEditor)
};
} // namespace quarvel
