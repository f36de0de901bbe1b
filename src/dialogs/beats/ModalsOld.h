#pragma once

#include "dialogs/beats/ExportModal.h"
#include "dialogs/beats/LoadBeatModal.h"
#include "dialogs/beats/SaveBeatModal.h"

namespace quarvel
{
/** The layer over the whole window that holds the beat library's dialogs and the export view. It opens them on
    commands from the ModalTypes bus, and is visible exactly while one of them is. Message thread. */
class ModalsOld final : public juce::Component
{
public:
    explicit ModalsOld (OrvAudioProcessor&);

    void resized() override;
    void parentSizeChanged() override;
    void parentHierarchyChanged() override { parentSizeChanged(); }

private:
    void handle (ModalTypes, const juce::var& payload);
    void followModals();

    ExportModal exportModal;
    LoadBeatModal loadBeatModal;
    SaveBeatModal saveBeatModal;
    Subscription commands;
};
} // namespace quarvel
