#pragma once

#include "dialogs/beats/BeatAudition.h"
#include "dialogs/beats/BeatPreview.h"
#include "dialogs/beats/MyModal.h"
#include "dialogs/beats/PresetBrowser.h"
#include "engine/beats/NoteRouter.h"

namespace quarvel
{
class OrvAudioProcessor;

/** Picks a beat from the library, auditions it, re-voices it for a group and hands it to the beat editor as
    `ModalTypes::BeatLoaded`. Message thread. */
class LoadBeatModal final : public MyModal, private juce::Timer
{
public:
    explicit LoadBeatModal (OrvAudioProcessor&);
    ~LoadBeatModal() override;

    void show() override;
    void hide() override;
    void okClicked() override;

private:
    void initButtons();
    void fillGroupSelector();
    void selectVariant (int variantId);
    void selectGroup (int group);

    /** `latch` is the button that made the map, if it is one that stays lit. */
    void setNoteMap (const NoteTable&, const MyButton* latch);

    void updateTranslation();
    void updateButtons();
    void timerCallback() override;
    void paintBox (juce::Graphics&) override;

    OrvAudioProcessor& processor;
    NoteRouter& router;
    BeatAudition audition;
    NoteMaps maps;
    int group = 1;

    PresetBrowser browser;
    BeatPreview preview;
    MyScrollableCombo groupSelector { WidgetTheme::scrollableCombo };
    MyIconButton playButton { WidgetTheme::iconButton1, Glyph::play, "Play", 210, 35, 200 };
    MyCheckbox translationCheckbox { WidgetTheme::checkbox, "Use Translation Table", 415, 35, 200 };
    MyButton dawButton { WidgetTheme::button2, "DAW", 500, 70, 50 };
    MyButton presetButton { WidgetTheme::button2, "Preset", 555, 70, 50 };
    MyButton halfSpeedButton { WidgetTheme::button2, "1/2x", 445, 105, 40 };
    MyButton normalSpeedButton { WidgetTheme::button2, "1x", 490, 105, 40 };
    MyButton doubleSpeedButton { WidgetTheme::button2, "2x", 535, 105, 40 };
    MyButton resetButton { WidgetTheme::button2, "Reset", 420, 150, 60 };
    MyButton groupsButton { WidgetTheme::button2, "Groups", 485, 150, 60 };
    MyButton randomButton { WidgetTheme::button2, "Random", 550, 150, 60 };
};
} // namespace quarvel
