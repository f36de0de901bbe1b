/*
 * Shows the child editor that matches the kind of the selected box. A pad press only stores a box
 * id; the timer picks it up and does the selecting on the message thread. Every change of box or
 * kind first closes the visible editor, which applies or discards its pending edits, and then
 * loads the editor for the kind that the record has by then.
 */
#include "box-editors/BoxEditor.h"

#include "box-editors/BoxRecords.h"
#include "box-editors/EditorLook.h"
#include "box-editors/audio/LoopBoxEditor.h"
#include "box-editors/audio/SampleBoxEditor.h"
#include "box-editors/beat/BeatBoxEditor.h"
#include "box-editors/simple/EmptyBoxEditor.h"
#include "box-editors/simple/NoteBoxEditor.h"
#include "box-editors/simple/StopBoxEditor.h"
#include "box-editors/simple/TempoBoxEditor.h"
#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{
namespace
{
constexpr int pollPeriodMs = 20;
using Pending = KindEditor::Pending;
} // namespace

BoxEditor::BoxEditor (OrvAudioProcessor& owner) : processor (owner), context (owner.context)
{
    setOpaque (true);
    setWantsKeyboardFocus (true);

    addEditor<EmptyBoxEditor>().onChoice = [this] (BoxKind kind) { makeSelectedBox (kind); };
    addEditor<StopBoxEditor>();
    addEditor<TempoBoxEditor>();
    addEditor<NoteBoxEditor>();
    addEditor<BeatBoxEditor>();
    addEditor<LoopBoxEditor>();
    addEditor<SampleBoxEditor>();
}

BoxEditor::~BoxEditor()
{
    // Pending edits are applied and the callbacks that capture this object are dropped while the
    // editors still exist. After an earlier close nothing is visible, so a second one has nothing
    // to apply.
    close();
}

template <typename Editor>
Editor& BoxEditor::addEditor()
{
    auto editor = std::make_unique<Editor> (processor);
    // The reference stays good after the move below, since only the pointer moves into the vector
    // and not the editor.
    auto& added = *editor;

    added.onClearBox = [this] { clearSelectedBox(); };
    added.onConvertKind = [this] { convertSelectedBox(); };
    addChildComponent (added);
    editors.push_back (std::move (editor));
    return added;
}

void BoxEditor::open()
{
    padSubscription = context.launchpadEvents.subscribe (
        [this] (const LaunchpadEvent& event)
        {
            if (event.type == LaunchpadEvent::padDown)
                padPressed (event.index);
        });

    // After a restore or an undo the same place holds another box, which must not get this one's pending changes.
    modelSubscription = context.boxes.changes.subscribe (
        [this] (BoxModel::Change change)
        {
            if (change == BoxModel::Change::replaced)
                deselect (Pending::discard);
        });

    startTimer (pollPeriodMs);
}

void BoxEditor::close()
{
    // The sources of new selections stop before deselect zeroes the pressed id; a press arriving
    // later would otherwise wait there for the next open.
    stopTimer();
    padSubscription.unsubscribe();
    modelSubscription.unsubscribe();
    deselect (Pending::apply);
}

void BoxEditor::paint (juce::Graphics& g)
{
    paintEditorPanel (g, getLocalBounds().withTrimmedTop (40).withTrimmedBottom (53));

    if (selectedId == 0)
    {
        setEditorText (g, noticeFontHeight);
        g.drawText ("NOTHING SELECTED", 0, 300, getWidth(), 30, juce::Justification::centred);
    }
}

void BoxEditor::resized()
{
    // Leaves 10 pixels above the editor and 40 below: in a panel 600 high it spans 10 to 560.
    for (auto& editor : editors)
        editor->setBounds (0, 10, getWidth(), getHeight() - 50);
}

void BoxEditor::padPressed (int pad) noexcept
{
    // This may run on another thread, so it touches no component and only stores the id. Of
    // several presses within one timer period, the last one wins.
    if (isPad (pad) && context.settings.get (setting::boxEdited))
        pressedId = boxIdAt (context.settings.get (setting::pageNo), pad);
}

void BoxEditor::timerCallback()
{
    // Files that are dropped on the grid can change the box's kind under its editor.
    if (shownKind && *shownKind != context.boxes.box (selectedId).kind())
        loadSelectedBox();

    // The exchange takes the press and clears it in one step, so a press that arrives at the same
    // moment is not wiped out.
    if (const auto id = pressedId.exchange (0); id != 0)
        selectBox (id);
}

void BoxEditor::selectBox (int id)
{
    closeCurrentEditor (Pending::apply);
    selectedId = id;
    context.settings.set (setting::lastBoxNo, padOfBox (id));
    loadSelectedBox();
}

void BoxEditor::deselect (Pending pending)
{
    closeCurrentEditor (pending);
    selectedId = 0;
    pressedId = 0;
    repaint();
}

void BoxEditor::loadSelectedBox()
{
    // Does nothing after selectBox, which has closed the editor already, but the timer comes here
    // with the old kind's editor still showing.
    closeCurrentEditor (Pending::apply);

    if (selectedId == 0)
        return;

    // Read only after closing, because closing resets it. It is set even for a kind without an
    // editor, so the timer still notices when that box changes kind.
    shownKind = context.boxes.box (selectedId).kind();

    for (auto& editor : editors)
    {
        if (editor->kind == shownKind)
        {
            editor->setVisible (true);
            editor->load (selectedId);
        }
    }

    repaint();
}

void BoxEditor::closeCurrentEditor (Pending pending)
{
    // While this is empty the timer skips its comparison of kinds, so it does not reload a box in
    // the middle of a conversion.
    shownKind.reset();

    for (auto& editor : editors)
    {
        // This asks for the child's own flag, so its editor is closed properly even when the whole
        // panel is hidden.
        if (editor->isVisible())
        {
            editor->close (editor->isLoaded() ? pending : Pending::discard);
            editor->setVisible (false);
        }
    }
}

void BoxEditor::makeSelectedBox (BoxKind kind)
{
    // The record is about to be replaced, so edits meant for the old one must not reach the new
    // one.
    closeCurrentEditor (Pending::discard);
    context.boxes.setBox (selectedId, makeBoxRecord (context.settings, kind, selectedId));
    loadSelectedBox();
}

void BoxEditor::clearSelectedBox()
{
    if (selectedId == 0)
        return;

    closeCurrentEditor (Pending::discard);
    clearBox (processor, selectedId);
    loadSelectedBox();
}

void BoxEditor::convertSelectedBox()
{
    // Applied rather than discarded, so that the conversion starts from what the user last
    // entered.
    closeCurrentEditor (Pending::apply);

    if (context.boxes.box (selectedId).kind() == BoxKind::sample)
    {
        // If a pad has brought up another editor meanwhile, that one stays as it is.
        loopConverter.convert ({ selectedId },
                               [this, id = selectedId]
                               {
                                   if (id == selectedId)
                                       loadSelectedBox();
                               });
        return;
    }

    convertToSample (processor, selectedId);
    loadSelectedBox();
}

} // namespace quarvel
