/*
 * Builds the arranger from its parts and connects them. Tool bar clicks become clip commands on
 * the canvas's selection, and the canvas reports selections, reloads and edit requests back
 * through callbacks. Subscriptions are made in open and dropped in close; in between, project
 * events either reinitialize the views or just refresh the buttons. Every refresh of the buttons
 * also repaints, since the status drawn over the children depends on the same selection. The
 * transport is shared by canvas, player and solo row, and is therefore declared before them.
 */
#include "timeline/TimelineEditor.h"

#include "plugin/OrvAudioProcessor.h"
#include "timeline/ArrangerFrame.h"
#include "timeline/editing/ClipCommands.h"
#include "widgets/kx/layers/Overlay.h"

namespace quarvel
{
TimelineEditor::TimelineEditor (OrvAudioProcessor& processorToUse)
    : processor (processorToUse),
      context (processor.context),
      transport (context.settings, processor.loopPlayer),
      soloMuteButtons (context.settings, transport),
      player (context.settings, transport)
{
    // Holds as long as paintArrangerFrame fills the whole bounds, since nothing behind an opaque
    // component is drawn.
    setOpaque (true);
    setWantsKeyboardFocus (true);

    for (auto* child :
         std::initializer_list<Component*> { &toolbar, &lengthEditor, &soloMuteButtons, &timelineDnD, &player })
        addAndMakeVisible (child);

    initTimelineDnD();
    initToolbar();

    if (processor.getDevFlag())
        initDebugButtons();
}

void TimelineEditor::initTimelineDnD()
{
    timelineDnD.onSelect = [this] { updateButtons(); };
    timelineDnD.onEditSampleClip = [this] (const TimelineSlot& clip, auto point)
    { showEditSampleDialog (clip, point); };
    // A reload can bring another length, and the selection and history that decide which buttons
    // are enabled may have changed with it.
    timelineDnD.onReload = [this]
    {
        lengthEditor.updateFromModel();
        updateButtons();
    };
}

void TimelineEditor::initToolbar()
{
    // Each command works on a copy, since its own edit changes the selection.
    const auto onSelection = [this] (auto command)
    {
        return [this, command]
        {
            command (ClipSelection (timelineDnD.getSelection()));
            timelineDnD.clearSelection();
        };
    };

    toolbar.cutButton.onClick = onSelection ([this] (const auto& selection) { cutClips (context, selection.clips()); });
    toolbar.pasteButton.onClick = onSelection ([this] (const auto& selection) { pasteClips (context, selection); });
    // Deleting commits the selected clips with nothing in their place.
    toolbar.deleteButton.onClick =
        onSelection ([this] (const auto& selection) { commitClips (context, selection.clips(), {}); });
    // Copying leaves the timeline as it is, so it can read the selection directly and keeps it.
    toolbar.copyButton.onClick = [this] { copyClips (context, timelineDnD.getSelection().clips()); };

    toolbar.undoButton.onClick = [this]
    {
        context.undoHistory.undo();
        afterUndoOrRedo();
    };

    toolbar.redoButton.onClick = [this]
    {
        context.undoHistory.redo();
        afterUndoOrRedo();
    };

    toolbar.editButton.setSelected (true);
    // The button is toggled first, so the setting receives the new state.
    toolbar.editButton.onClick = [this]
    {
        toolbar.editButton.toggleSelected();
        context.settings.set (setting::timelineEdited, toolbar.editButton.isSelected());
    };
}

void TimelineEditor::initDebugButtons()
{
    for (const auto* tooltip : { "Debug", "Debug 2", "Debug tSamples" })
    {
        auto* button =
            debugButtons.add (std::make_unique<kx::Button> (kx::ButtonVariant::ToolbarIcon, "", icon::debug));
        button->setTooltip (tooltip);
        addAndMakeVisible (button);
    }
}

void TimelineEditor::open()
{
    context.timelineClipboard.clear();
    context.undoHistory.clear();
    // The button keeps its state while the arranger is closed, whereas close sets the setting to
    // false. This brings the two together again.
    context.settings.set (setting::timelineEdited, toolbar.editButton.isSelected());

    modalSubscription = context.modalEvents.subscribe (
        [this] (ModalTypes type, const juce::var&)
        {
            if (type == ModalTypes::RefreshViews || type == ModalTypes::SettingsChanged)
                reinitializeProject();
            else if (type == ModalTypes::BoxesChanged)
                updateButtons();
        });

    player.subscribeEvents();
    // Also subscribes the canvas, which open does not do itself; close undoes it along with the
    // other subscriptions.
    reinitializeProject();
}

void TimelineEditor::close()
{
    closeEditSampleDialog();
    modalSubscription.unsubscribe();
    timelineDnD.unsubscribeEvents();
    player.unsubscribeEvents();
    context.settings.set (setting::timelineEdited, false);
}

void TimelineEditor::reinitializeProject()
{
    // The dialog was loaded with a clip of the project as it was, which may no longer exist.
    closeEditSampleDialog();
    soloMuteButtons.updateButtons();
    timelineDnD.subscribeEvents();
}

void TimelineEditor::updateButtons()
{
    const auto& selection = timelineDnD.getSelection();

    // These three need selected clips. Paste is decided from the clipboard and the selection
    // together, so it can be enabled while they are not.
    for (auto* button : { &toolbar.copyButton, &toolbar.cutButton, &toolbar.deleteButton })
        button->setDisabled (selection.isEmpty());

    toolbar.pasteButton.setEnabled (canPasteClips (context, selection));
    toolbar.undoButton.setEnabled (context.undoHistory.canUndo());
    toolbar.redoButton.setEnabled (context.undoHistory.canRedo());
    repaint();
}

void TimelineEditor::afterUndoOrRedo()
{
    // The restored step may need voices that are not loaded, so they are requested before the
    // timeline is rebuilt.
    processor.sampleLoader.reloadMissingVoices();
    context.rebuildTimeline();
}

void TimelineEditor::showEditSampleDialog (const TimelineSlot& clip, juce::Point<int> pointOnCanvas)
{
    auto* overlay = kx::WidgetOverlay::findFor (*this);

    // Without an overlay to show it in, the request is dropped and the selection stays.
    if (overlay == nullptr)
        return;

    // Left of the clip, as the sample tracks are at the window's right edge: the arranger's own x of the pointer, moved
    // by most of the grid's width, and its own y.
    constexpr int offsetX = 450;
    // With the canvas at (2, 90), a pointer at (400, 200) on it becomes (402, 290) here and (852,
    // 290) after the shift. The overlay takes that as a position of its own, and constrainedWithin
    // pulls the dialog back inside its edges.
    const auto corner = getLocalPoint (&timelineDnD, pointOnCanvas).translated (offsetX, 0);

    sampleEditor.load (clip);
    overlay->showComponent (
        sampleEditor, sampleEditor.getBounds().withPosition (corner).constrainedWithin (overlay->getLocalBounds()));
    // The overlay is not owned here and may outlive the arranger, so the callback holds a pointer
    // that turns null when the canvas is deleted.
    overlay->onClose = [table = SafePointer (&timelineDnD)]
    {
        if (table != nullptr)
            table->clearSelection();
    };
}

void TimelineEditor::closeEditSampleDialog()
{
    // The overlay is found through the dialog's parents. While the dialog is not shown in one
    // there is none, so this may be called at any time.
    if (auto* overlay = sampleEditor.findParentComponentOfClass<kx::Overlay>())
        overlay->close();
}

bool TimelineEditor::keyPressed (const juce::KeyPress& key)
{
    // Returning false passes the key on to the parent component.
    if (context.settings.get (setting::pageEdited))
        return false;

    if (! isCommandKey (key, 'A'))
        return toolbar.runShortcut (key);

    timelineDnD.selectAll();
    return true;
}

void TimelineEditor::paint (juce::Graphics& g)
{
    paintArrangerFrame (g, getLocalBounds());
}

void TimelineEditor::paintOverChildren (juce::Graphics& g)
{
    // Drawn after the children, as the tool bar would otherwise cover it.
    paintArrangerStatus (g, timelineDnD.getStatus(), timelineDnD.getSelection().focus());
}

void TimelineEditor::resized()
{
    toolbar.setBounds (0, 8, 206, 28);
    lengthEditor.setBounds (210, 5, 140, 29);
    soloMuteButtons.setBounds (42, 77, 393, 12);
    // The 530 pixels of height hold all 16 rows: 1 + 16 * 33 - 3 = 526. The x of 2 is repeated in
    // paintArrangerFrame, which shifts the lane titles by it.
    timelineDnD.setBounds (2, 90, 462, 530);
    player.setBounds (getWidth() / 2 - 85, 630, 171, 29);

    for (int x = 0; auto* button : debugButtons)
    {
        const auto height = button->getPreferredHeight();
        button->setBounds (x, getHeight() - height - 4, juce::roundToInt (button->getContentWidth()), height);
        x += 28;
    }
}
} // namespace quarvel
