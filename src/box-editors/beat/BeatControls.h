#pragma once

#include "box-editors/beat/BeatFields.h"
#include "core/beat/BeatData.h"
#include "widgets/my/MyButtons.h"
#include "widgets/my/combos/MyPickers.h"

namespace quarvel
{
class Box;
class KeyMapStore;

/** The two rows above the grid: the box's own settings, the library's buttons and what applies to the whole beat.
    It covers the whole editor, because its lists open inside it, and lets clicks beside its controls through.
    Message thread. */
class BeatControls final : public juce::Component
{
public:
    /** What the controls ask of the editor. */
    struct Actions
    {
        std::function<void (const juce::Identifier&key, const juce::var&value)> setBoxValue, setBeatValue;
        std::function<void()> togglePreview, load, save, exportBox;
    };

    explicit BeatControls (Actions);

    void loadGroups (const KeyMapStore&);
    void showBox (const Box&, const BeatData&);

    /** The number of steps is fixed while the preview plays. */
    void showPreviewing (bool);

    void paint (juce::Graphics&) override;

private:
    void initBoxRow();
    void initBeatRow();
    void initButtons();
    void nameChanged();

    const Actions actions;

    juce::TextEditor nameField;
    juce::String shownName;
    MyColourPicker colourPicker { WidgetTheme::colourPicker };
    MyScrollableCombo groupCombo { WidgetTheme::scrollableCombo };
    MyCheckbox loopCheckbox { WidgetTheme::checkbox, "Loop", 320, 10, 110 };
    MyIconButton loadButton { WidgetTheme::iconButton1, Glyph::folderOpen, {}, 380, 10, 25 };
    MyIconButton saveButton { WidgetTheme::iconButton1, Glyph::save, {}, 408, 10, 25 };
    MyIconButton exportButton { WidgetTheme::iconButton1, Glyph::importExport, {}, 436, 10, 25 };

    MyIconButton playButton { WidgetTheme::iconButton1, Glyph::play, {}, 10, 40, 25 };
    MyScrollableCombo stepsCombo { WidgetTheme::scrollableCombo };
    MyScrollableCombo quantizationCombo { WidgetTheme::scrollableCombo };
    MyScrollableCombo swingStepCombo { WidgetTheme::scrollableCombo };
    juce::OwnedArray<BeatNumberField> fields;
};
} // namespace quarvel
