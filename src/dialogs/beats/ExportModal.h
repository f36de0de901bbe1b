/*
 * Lays a JsonView over the modal's box and fills it with the text it is given; a click on close
 * publishes CloseExportLoop and does not itself hide the modal.
 */
#pragma once

#include "core/events/ModalTypes.h"
#include "dialogs/beats/JsonView.h"
#include "dialogs/beats/MyModal.h"

namespace quarvel
{
/** Shows a box as JSON text. Message thread. */
class ExportModal final : public MyModal
{
public:
    explicit ExportModal (ModalEvents& bus) : MyModal ("EXPORT LOOP", 1000, 550), events (bus)
    {
        codeView.setBounds (200, 5, 560, box.getHeight() - 10);
        box.addAndMakeVisible (codeView);
    }

    void setText (const juce::String& text) { codeView.load (text); }
    void closeClicked() override { events.publish (ModalTypes::CloseExportLoop); }

private:
    ModalEvents& events;
    JsonView codeView;
};
} // namespace quarvel
