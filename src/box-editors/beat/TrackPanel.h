#pragma once

#include "box-editors/beat/BeatFields.h"
#include "core/beat/BeatData.h"
#include "widgets/my/MyButtons.h"

namespace quarvel
{
struct KeyMap;

/** The controls of the selected track, below the grid. It covers the whole editor, because its lists open inside it,
    and lets clicks beside its controls through. Message thread. */
class TrackPanel final : public juce::Component
{
public:
    /** What the panel asks of the editor, about the selected track. */
    struct Actions
    {
        std::function<void (const juce::Identifier& key, const juce::var& value)> setValue;
        std::function<void (int direction, bool sameType)> moveNote;
        std::function<void()> preview, clear, add, remove;
    };

    explicit TrackPanel (Actions);

    /** Fills the note list; null for a box that has no group. The selection stays. */
    void loadNoteCombo (const KeyMap*);

    void showTrack (const BeatTrackData&, const juce::String& name);

    /** Moves the panel under a grid that ends at `rowsBottom`. */
    void layoutTrackRows (int rowsBottom, int numTracks);

    void enableButtons (bool canAdd, bool canRemove);

    void paint (juce::Graphics&) override;

private:
    MyIconButton& addButton (Glyph, int x, const juce::String& tooltip);
    void initButtons();
    void initFields();

    const Actions actions;
    int top = 0;
    int shownNote = 0;

    MyScrollableCombo noteCombo { WidgetTheme::scrollableCombo }, swingStepCombo { WidgetTheme::scrollableCombo };
    juce::OwnedArray<MyIconButton> buttons;
    MyIconButton *addTrackButton = nullptr, *removeTrackButton = nullptr;
    juce::OwnedArray<BeatNumberField> fields;
    juce::TextEditor nameField;
    juce::String shownName;
};
} // namespace quarvel
