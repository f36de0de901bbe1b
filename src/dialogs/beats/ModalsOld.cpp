/*
 * Turns commands from the modal bus into open and closed dialogs. handle() fills, shows or hides
 * the dialog that a command names, then followModals() makes the whole layer visible or hidden to
 * match and gives the front dialog the keyboard. Commands it does not know leave visibility and
 * focus alone.
 */
#include "dialogs/beats/ModalsOld.h"

#include "plugin/OrvAudioProcessor.h"

namespace quarvel
{
ModalsOld::ModalsOld (OrvAudioProcessor& processor)
    : exportModal (processor.context.modalEvents), loadBeatModal (processor), saveBeatModal (processor)
{
    setName ("ModalsOld");
    setComponentID (getName());

    addChildComponent (exportModal);
    addChildComponent (loadBeatModal);
    addChildComponent (saveBeatModal);

    commands = processor.context.modalEvents.subscribe ([this] (ModalTypes type, const juce::var& payload)
                                                        { handle (type, payload); });
}

void ModalsOld::resized()
{
    for (auto* modal : getChildren())
        modal->setBounds (getLocalBounds());
}

void ModalsOld::parentSizeChanged()
{
    if (const auto* parent = getParentComponent())
        setBounds (parent->getLocalBounds());
}

void ModalsOld::handle (ModalTypes type, const juce::var& payload)
{
    switch (type)
    {
        case ModalTypes::ExportLoop:
            exportModal.setText (payload.toString());
            exportModal.show();
            break;

        case ModalTypes::OpenSaveBeat:
            saveBeatModal.setBeat (payload);
            saveBeatModal.show();
            break;

        case ModalTypes::OpenLoadBeat: loadBeatModal.show(); break;
        case ModalTypes::CloseExportLoop: exportModal.hide(); break;
        // SaveBeatModal::hide() has already hidden its dialog when it publishes this, so only the
        // layer has to catch up.
        case ModalTypes::BeatModalClosed: break;
        default: return;
    }

    followModals();
}

void ModalsOld::followModals()
{
    // Children are kept back to front, so the reversed view finds the topmost visible one first.
    // With none visible the layer hides itself, isShowing() turns false, and front, then the end
    // iterator, is not dereferenced.
    const auto frontToBack = getChildren() | std::views::reverse;
    const auto front = std::ranges::find_if (frontToBack, &Component::isVisible);
    setVisible (front != frontToBack.end());

    // Otherwise typing would go on editing whatever lies behind the backdrop.
    if (isShowing())
        (*front)->grabKeyboardFocus();
}
} // namespace quarvel
