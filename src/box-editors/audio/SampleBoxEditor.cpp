/*
 * Adds to the common audio box editor what a single-shot sample needs: a list of boxes to choke,
 * velocity response and stopping on release. The checkboxes store their value on each click. The
 * choke list is free text, so it is kept back until the field loses focus or the box is closed
 * with its changes applied. Both ways end in applyOffBoxes(), which writes just if the text was
 * edited.
 */
#include "box-editors/audio/SampleBoxEditor.h"

#include "box-editors/audio/AudioBoxRecords.h"
#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{
namespace
{
constexpr int maxChokeTextLength = 100;
}

AudioBoxEditor::Description SampleBoxEditor::describe()
{
    return { .kind = BoxKind::sample,
             .boxTemplate = setting::lastSample,
             .fileBar = { .openFile = "Load sample file(s)",
                          .openFolder = "Load all samples from folder",
                          .convert = "Convert to loop",
                          .play = "Play sample",
                          .stop = "Stop sample",
                          .convertIcon = icon::loop },
             .nameLabelWidth = 70,
             .dspPanel = { .defaultLowPass = DspPanel::restingCutoff, .tempoUnit = "%", .defaultTempo = 100 },
             .clearTitle = "Clear Sample Box",
             .clearQuestion = "Are you sure you want to clear this sample box?",
             .skippedTitle = "Samples Skipped",
             .plural = "samples" };
}

SampleBoxEditor::SampleBoxEditor (OrvAudioProcessor& owner)
    : AudioBoxEditor (owner, describe(), std::make_unique<BoxPreview> (owner))
{
    chooseFiles = std::bind_front (&SampleTools::openSampleFile, &sampleTools);
    chooseFolder = std::bind_front (&SampleTools::openSampleDirectory, &sampleTools);

    // Digits and commas are enough for a list of box ids such as "3,7,12". The restriction covers
    // the characters and the length, not the order, so the text still has to be parsed.
    chokeField.editor.setInputRestrictions (maxChokeTextLength, "0123456789,");
    // Waits for the focus to leave, because a half-typed list would name the wrong boxes: on the
    // way to 12 it reads 1.
    chokeField.onFocusLost = [this] { applyOffBoxes(); };
    form.addField ({ "Choke samples:", 90 }, chokeField, BoxForm::left, 5);

    velocityCheckbox.setTooltip ("Enable velocity sensitivity");
    velocityCheckbox.onClick = [this] { store ({ { boxKey::enableVel, velocityCheckbox.isSelected() } }); };
    form.addCheckbox (velocityCheckbox, 5);

    noteOffCheckbox.setTooltip ("Play full sample or only while key is pressed");
    noteOffCheckbox.onClick = [this] { store ({ { boxKey::off, noteOffCheckbox.isSelected() } }); };
    form.addCheckbox (noteOffCheckbox, 4);

    if (processor.getDevFlag())
        addDeveloperButtons();
}

void SampleBoxEditor::addDeveloperButtons()
{
    fileBar.addDeveloperButton ("Empty", icon::debug, {});
    fileBar.addDeveloperButton ("Sample debug", icon::debug, [this] { boxDebugDump (context, getBoxId()); });
    fileBar.addDeveloperButton ("Empty", icon::debug, {});
    fileBar.addDeveloperButton ("Debug box", icon::exportFile, [this] { exportRecord(); });
}

void SampleBoxEditor::loadBox()
{
    // Clears an unfinished edit before the new box is shown, so that one box's list cannot end up
    // in another.
    chokeField.reset();
    AudioBoxEditor::loadBox();
}

void SampleBoxEditor::closeBox (Pending pending)
{
    // Typed text may not have lost the focus yet when the editor closes. It is written before the
    // base class closes the box; with any other pending choice it is left unwritten.
    if (pending == Pending::apply)
        applyOffBoxes();

    AudioBoxEditor::closeBox (pending);
}

void SampleBoxEditor::showBox (const Box& box)
{
    AudioBoxEditor::showBox (box);
    // Shown as the stored text, so that a later loss of focus does not take it for an edit.
    chokeField.showStored (joinBoxIds (box.choke()));
    velocityCheckbox.setSelected (box.followsVelocity());
    noteOffCheckbox.setSelected (box.stopsOnRelease());
}

void SampleBoxEditor::fileOpened (bool)
{
    // The old choke list belonged to the previous file, so the new one begins with an empty list.
    // Whether the old file was playing makes no difference here, whereas a loop would be started
    // again.
    remember ({ { boxKey::choke, toArray ({}) } });
}

void SampleBoxEditor::applyOffBoxes()
{
    // Merely passing through the field must not write to the box.
    if (! chokeField.isEdited())
        return;

    const auto ids = parseBoxIds (chokeField.getText());
    writeToBox ({ { boxKey::choke, toArray (ids) } });
    // Puts back the list as it was parsed, so that the field agrees with the record even where the
    // typed text was untidy.
    chokeField.setText (joinBoxIds (ids));
}

} // namespace quarvel
