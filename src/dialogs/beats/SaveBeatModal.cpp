/*
 * Lets the user file a copied beat under a collection, name and variant. setBeat() has to come
 * before show(), which fills the fields from that copy, and edits pass through validate() to keep
 * the Save button in step with canSave(). okClicked() writes the three choices into the copy,
 * saves it and closes the dialog.
 */
#include "dialogs/beats/SaveBeatModal.h"

#include "core/Values.h"
#include "core/beat/BeatKeys.h"
#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{
SaveBeatModal::SaveBeatModal (OrvAudioProcessor& processor)
    : MyModal ("SAVE Beat", 1000, 550, "Save"),
      library (processor.beatLibrary),
      events (processor.context.modalEvents),
      hooks (processor)
{
    collectionSelector.setComboBounds (5, 5, 200, 200);
    collectionSelector.setOnChange ([this] (int index) { selectCollection (index); });
    box.addAndMakeVisible (collectionSelector);

    for (auto* decoration : { &addIcon, &searchIcon })
    {
        decoration->setInterceptsMouseClicks (false, false);
        box.addAndMakeVisible (decoration);
    }

    nameEditor.setBounds (5, 35, 200, 25);
    variantEditor.setBounds (5, 65, 200, 25);

    for (auto* field : { &nameEditor, &variantEditor })
    {
        field->setLookAndFeel (&fieldLook);
        MyLookAndFeel::applyTextStyle (*field);
        field->onTextChange = [this] { validate(); };
        box.addAndMakeVisible (field);
    }

    codeView.setBounds (500, 5, box.getWidth() - 505, box.getHeight() - 10);
    box.addAndMakeVisible (codeView);
}

SaveBeatModal::~SaveBeatModal()
{
    // The editors only point at fieldLook, so they let go of it before the members are destroyed.
    nameEditor.setLookAndFeel (nullptr);
    variantEditor.setLookAndFeel (nullptr);
}

void SaveBeatModal::setBeat (const juce::var& newBeat)
{
    // okClicked() changes the record, and a deep copy keeps that away from the sender's object.
    beat = newBeat.clone();
    codeView.load (toJson (beat));
}

void SaveBeatModal::show()
{
    collectionSelector.clear();

    for (int index = 0; const auto& name : library.getCollectionNames())
        collectionSelector.addItem (name, index++);

    // The load dialog's "All" is no place to save to, so the beat's own collection stands in for it.
    const auto last = library.getLastCollectionIndex();
    const auto own = library.findCollectionIndex (BeatLibrary::collectionOf (beat));
    collectionSelector.setSelectedId (last != BeatLibrary::allCollections ? last : own, false);

    fillFields();
    MyModal::show();
}

void SaveBeatModal::hide()
{
    MyModal::hide();
    // ModalsOld answers this by hiding its layer if no other dialog is visible.
    events.publish (ModalTypes::BeatModalClosed);
}

void SaveBeatModal::okClicked()
{
    // The button may not have heard of the last keystroke yet.
    if (! canSave())
        return;

    // canSave() has required isRecord (beat), on which this dereference relies.
    auto& record = *beat.getDynamicObject();
    record.setProperty (beatKeys::collection, getCollectionId());
    record.setProperty (beatKeys::name, nameEditor.getText());
    record.setProperty (beatKeys::variant, variantEditor.getText());
    const auto saved = library.savePreset (beat);
    // Closes whether or not the save worked; the result is kept so that an alert can follow.
    hide();

    if (saved.failed())
        hooks.showAlert ("Save Error", saved.getErrorMessage());
}

void SaveBeatModal::selectCollection (int index)
{
    library.setLastCollectionId (index);
    fillFields();
}

void SaveBeatModal::fillFields()
{
    const auto name = BeatLibrary::nameOf (beat);
    // Both texts are set without a change message, so validate() has to be called by hand
    // afterwards.
    nameEditor.setText (name, false);
    variantEditor.setText (library.suggestVariantName (beat, name, getCollectionId()), false);
    validate();
}

bool SaveBeatModal::canSave() const
{
    // Name, collection and variant count together: a Funk that already has variant A here can
    // still gain B, or A in another collection.
    return isRecord (beat) && ! variantEditor.isEmpty()
           && ! library.hasVariant (nameEditor.getText(), getCollectionId(), variantEditor.getText());
}

juce::String SaveBeatModal::getCollectionId() const
{
    return library.getCollectionId (collectionSelector.getSelectedId());
}
} // namespace quarvel
