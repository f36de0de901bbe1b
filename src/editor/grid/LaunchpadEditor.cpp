/*
 * Shows one page of boxes as child cells and turns mouse, drop, controller and modal events into
 * gestures, commands and imports. Nearly every event ends in a refresh, which reads the whole
 * state again and hands each cell its new look, so handlers change state and leave the drawing to
 * it. While the panel type is controller, subscriptions and a timer also drive the refresh; for
 * other types they are dropped. Boxes being dragged leave their cells and are painted above all of
 * them.
 */
#include "editor/grid/LaunchpadEditor.h"

#include "editor/grid/view/BoxDrawing.h"
#include "plugin/OrvAudioProcessor.h"
#include "themes/ThemeRegistry.h"

namespace quarvel
{
namespace
{
constexpr float backgroundCornerRadius = 6.0f;

template <typename Cells>
void addRun (juce::Component& parent, Cells& cells, juce::Rectangle<int> (*boundsOf) (int))
{
    // The place in the array is the index that the geometry and the refresh use, so cells must
    // stay in index order.
    for (int index = 0; auto& cell : cells)
    {
        cell.setBounds (boundsOf (index++));
        parent.addAndMakeVisible (cell);
    }
}
} // namespace

LaunchpadEditor::LaunchpadEditor (OrvAudioProcessor& owner)
    : processor (owner), context (owner.context), heldControls (owner.settings)
{
    // An opaque component must cover all its pixels. The fill at the start of paint does that,
    // since the rounded background leaves the corners bare.
    setOpaque (true);
    setWantsKeyboardFocus (true);
    setSize (grid::extent, grid::extent);

    addRun (*this, mediaBoxes, grid::padBounds);
    addRun (*this, topButtons, grid::topButtonBounds);
    addRun (*this, pageBoxes, grid::pageButtonBounds);

    panelTypeSubscription = context.settings.watch ({ setting::panelType }, [this] { followPanelType(); });
    // The watcher handles later changes, and this call sets up for the type that holds now.
    followPanelType();
}

LaunchpadEditor::~LaunchpadEditor() = default;

//== Following the instance ============================================================================================
void LaunchpadEditor::followPanelType()
{
    // Old subscriptions go first, so that a repeated change cannot double them. Held controls are
    // let go because their release events would no longer arrive. The refresh comes before the
    // check on the type, so a grid that is not a controller still shows its state once.
    whileActive.clear();
    stopTimer();
    heldControls.releaseAll();
    refresh();

    if (context.settings.get (setting::panelType) != panel::controller)
        return;

    whileActive.push_back (context.launchpadEvents.subscribe ([this] (auto& event) { heldControls.handle (event); }));
    whileActive.push_back (
        context.modalEvents.subscribe ([this] (auto type, auto& payload) { onModalEvent (type, payload); }));
    whileActive.push_back (context.padGridModel.changes.subscribe ([this] { refresh(); }));
    whileActive.push_back (context.settings.watch (
        { setting::boxEdited, setting::pageEdited, setting::mediaExplorerActive }, [this] { onEditorsChanged(); }));
    whileActive.push_back (context.boxes.changes.subscribe (
        [this] (BoxModel::Change change)
        {
            // The box editor lets go of its box then.
            if (change == BoxModel::Change::replaced)
                heldControls.forgetEditedPad();
        }));
    startTimer (GridAnimation::tickMs);
}

void LaunchpadEditor::onEditorsChanged()
{
    // An open editor blocks the controller, releases included, and it keeps the keyboard until it closes.
    heldControls.releaseAll();
    heldControls.forgetEditedPad();
    // While an editor is open, this counts as focus already taken and the timer leaves the
    // keyboard alone. Once both are closed it turns false, and the next tick on which the grid
    // shows takes the keyboard back.
    focusTaken = context.settings.get (setting::boxEdited) || context.settings.get (setting::pageEdited);
}

void LaunchpadEditor::onModalEvent (ModalTypes type, const juce::var& payload)
{
    if (type == ModalTypes::LaunchpadMessage)
        commands.perform (static_cast<GridCommand> (readInt (payload["msg"], 0)));
    else if (type == ModalTypes::ClosePageEditor)
        commands.perform (GridCommand::deselect);
    else
        return;

    // Other modal types have returned by now, so they cost no refresh.
    refresh();
}

void LaunchpadEditor::timerCallback()
{
    animation.tick();
    refresh();

    // In this order, because asking whether the window shows is a round trip to the X server, which can leave a click
    // waiting unnoticed in the connection's queue.
    if (! focusTaken && isShowing())
    {
        // Set whether or not the grab succeeds, so there is one attempt until a change of editors
        // clears the flag, not one on every tick.
        focusTaken = true;
        grabKeyboardFocus();
    }
}

//== Showing ===========================================================================================================
void LaunchpadEditor::refresh()
{
    // Comes before the pads are read, so that they are drawn without the old selection in this
    // same refresh.
    if (heldControls.takePageButtonPress())
        commands.perform (GridCommand::deselect);

    refreshPads();
    refreshButtons();
}

void LaunchpadEditor::refreshPads()
{
    const auto* boxDrag = gesture != nullptr ? gesture->getBoxDrag() : nullptr;
    // Without a box drag, the paste preview stands in as a drag that has a placement but no
    // dragged pads, so its targets are outlined and no box leaves its cell. The reference keeps
    // the temporary alive until the end of the method.
    const auto& drag = boxDrag != nullptr ? *boxDrag : BoxDrag { .placement = commands.getPastePreview() };
    DragPicture picture { .offset = drag.offset, .fit = drag.placement.fit };

    for (auto& args : readPageLook (processor, animation))
    {
        const auto pad = args.pad;
        const auto isTarget = std::ranges::count (drag.placement.steps, pad, &Placement::Step::toPad) > 0;

        args.dragged = std::ranges::count (drag.pads, pad) > 0;
        args.hovered = hoveredPad == pad;
        args.held = isTarget || heldControls.isPadHeld (pad);
        args.selected = ! args.dragged && (context.selection.contains (pad) || heldControls.isEditedPad (pad));

        // A pad can be both dragged and a target: when pads in columns 0 and 1 move one column
        // right, the one in column 1 is both. It then counts as dragged and gets no outline.
        if (args.dragged)
            picture.boxes.push_back (args);
        else if (isTarget)
            picture.outlinedPads.push_back (pad);

        // A dragged pad's cell gets no state, because the drag picture shows its box instead.
        mediaBoxes[static_cast<size_t> (pad)].setState (args.dragged ? std::nullopt : std::optional (args));
    }

    if (picture != dragPicture)
    {
        // Covers the old picture as well as the new one, or the old one would stay on screen. It
        // has to be worked out before the old picture is replaced.
        repaint (dragPicture.getBounds().getUnion (picture.getBounds()));
        dragPicture = std::move (picture);
    }
}

void LaunchpadEditor::refreshButtons()
{
    const auto& model = context.padGridModel;
    const auto currentPage = context.settings.get (setting::pageNo);

    for (int group = 1; auto& button : topButtons)
    {
        // Groups count from 1 in the model and from 0 among the held controls, so the third button
        // is group 3 and held index 2.
        button.setState ({ group, isGroupLit (model, group, animation), heldControls.isTopButtonHeld (group - 1) });
        ++group;
    }

    for (int page = 0; auto& button : pageBoxes)
    {
        button.setState ({ page, page == currentPage, model.getPageButtonColor (page) });
        ++page;
    }
}

void LaunchpadEditor::paint (juce::Graphics& g)
{
    g.fillAll (kx::themeColour (kx::ColourRole::panel));
    g.setColour (kx::themeColour (kx::ColourRole::gridBackground));
    g.fillRoundedRectangle (getLocalBounds().toFloat(), backgroundCornerRadius);

    g.setColour (grid::buttonText);
    grid::drawLabel (g, "pages", 16.0f, grid::pagesLabelBounds(), juce::Justification::centredBottom);
}

void LaunchpadEditor::paintOverChildren (juce::Graphics& g)
{
    // Painted after the child cells, so that the boxes being dragged lie on top of them.
    dragPicture.paint (g);
}

//== The mouse =========================================================================================================
void LaunchpadEditor::setHoveredPad (std::optional<int> pad)
{
    // The exchange stores the new pad and returns the old one, so moves within one pad cause no
    // refresh.
    if (std::exchange (hoveredPad, pad) != pad)
        refresh();
}

void LaunchpadEditor::mouseEnter (const juce::MouseEvent& event)
{
    mouseMove (event);
}

void LaunchpadEditor::mouseMove (const juce::MouseEvent& event)
{
    setHoveredPad (grid::padUnder (event.getPosition()));
}

void LaunchpadEditor::mouseExit (const juce::MouseEvent&)
{
    setHoveredPad ({});
}

void LaunchpadEditor::mouseDown (const juce::MouseEvent& event)
{
    // Destroys any gesture left over before the next one begins. Assignment alone would build the
    // new one while the old one still existed.
    gesture.reset();
    gesture = GridGesture::begin (processor, event.getPosition(), event.mods);
    refresh();
}

void LaunchpadEditor::mouseDrag (const juce::MouseEvent& event)
{
    if (gesture != nullptr)
        gesture->drag (event.getPosition(), event.getScreenPosition());

    refresh();
}

void LaunchpadEditor::mouseUp (const juce::MouseEvent& event)
{
    // The move empties the member before the release runs, so a refresh set off by the release no
    // longer sees a drag. The finished gesture is destroyed at the end of this statement.
    if (const auto finished = std::move (gesture))
        finished->release();

    // JUCE sends drags instead of moves while a button is down, so the hovered pad may be out of
    // date by now.
    hoveredPad = grid::padUnder (event.getPosition());
    refresh();
}

void LaunchpadEditor::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    juce::NullCheckedInvocation::invoke (context.timelineDrag.onTimelineDragWheel, event, wheel);
}

//== Drops =============================================================================================================
bool LaunchpadEditor::isInterestedInFileDrag (const juce::StringArray& paths)
{
    // Whatever it brings, a drop is answered: what cannot be taken is named.
    return ! paths.isEmpty();
}

void LaunchpadEditor::filesDropped (const juce::StringArray& paths, int x, int y)
{
    importAt ({ x, y }, DropImport::collectFiles (paths));
}

bool LaunchpadEditor::isInterestedInDragSource (const SourceDetails& details)
{
    // The size of a var that is not an array is 0, so only a list with entries is accepted.
    return details.description.size() > 0;
}

void LaunchpadEditor::itemDragMove (const SourceDetails& details)
{
    setHoveredPad (grid::padUnder (details.localPosition));
}

void LaunchpadEditor::itemDragExit (const SourceDetails&)
{
    setHoveredPad ({});
}

void LaunchpadEditor::itemDropped (const SourceDetails& details)
{
    // JUCE need not send an exit after a drop, so the highlight is cleared here.
    setHoveredPad ({});
    importAt (details.localPosition, DropImport::collectExplorerFiles (details.description));
}

void LaunchpadEditor::importAt (juce::Point<int> position, const DropImport::Files& files)
{
    // A drop on a gap or a button has no pad and is ignored. The pad counts within the shown page,
    // and both together give the box id.
    if (const auto pad = grid::padUnder (position))
        dropImport.start (boxIdAt (context.settings.get (setting::pageNo), *pad), files);
}
} // namespace quarvel
