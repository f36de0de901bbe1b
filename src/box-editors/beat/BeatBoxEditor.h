/*
 * Joins the step grid, the track panel and the beat controls into one editor around one decoded
 * beat, kept by the BeatEncoder base. The panel and the controls call back into the editor through
 * the action sets it builds for them, and stepClicks holds the click count between presses. The
 * order of the members matters, as they are built from top to bottom and destroyed in reverse.
 */
#pragma once

#include "box-editors/KindEditor.h"
#include "box-editors/beat/BeatControls.h"
#include "box-editors/beat/BeatEdits.h"
#include "box-editors/beat/EditorPreview.h"
#include "box-editors/beat/StepGrid.h"
#include "box-editors/beat/TrackPanel.h"
#include "core/beat/BeatEncoder.h"
#include "core/events/ModalTypes.h"
#include "widgets/my/MyLookAndFeel.h"

namespace quarvel
{

/** Edits a beat box: its steps, its tracks and its groove. Every change goes into the box at once, and a running
    preview plays it. Message thread. */
class BeatBoxEditor final : public KindEditor, private BeatEncoder
{
public:
    explicit BeatBoxEditor (OrvAudioProcessor&);
    ~BeatBoxEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    BeatControls::Actions makeControlActions();
    TrackPanel::Actions makeTrackActions();

    void loadBox() override;
    void closeBox (Pending) override;
    void loadBeat();
    void loadKeyMaps();
    void followModel();
    void handle (ModalTypes, const juce::var& payload);

    void setBoxValue (const juce::Identifier& key, const juce::var& value);
    void editBeat (const std::function<void (const juce::var& beat)>&);
    void setTrackValue (const juce::Identifier& key, const juce::var& value);
    void rememberAsTemplate();

    void pressCell (StepGrid::Cell, juce::int64 timeMs);
    void selectTrack (int track);
    void addTrack();
    void removeTrack();
    void moveNote (int direction, bool sameType);

    void togglePreview();
    void showPosition (std::optional<double>);
    void previewTrackNote (int track);
    void updateButtons();

    void openLibrary (ModalTypes dialog);
    void exportBox();

    StepClicks stepClicks;

    // Stands ahead of the widgets so that it is destroyed after them.
    MyLookAndFeel fieldLook;
    StepGrid grid { getDecoded() };
    // The actions are made while controls and preview do not exist yet, so making them must not
    // touch either.
    TrackPanel trackPanel { makeTrackActions() };
    BeatControls controls { makeControlActions() };
    EditorPreview preview;
    // Last, so these go first, while everything above still exists.
    Subscription modalEvents, modelChanges;
};
} // namespace quarvel
