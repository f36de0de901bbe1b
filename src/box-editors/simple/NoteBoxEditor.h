#pragma once

#include "box-editors/simple/FormEditor.h"
#include "core/events/ProcessEvents.h"
#include "widgets/my/combos/MyCombos.h"
#include "widgets/my/combos/MyPickers.h"

namespace quarvel
{

/** Edits a note box and previews its note. Every change also goes into the template of the next one. Message thread. */
class NoteBoxEditor final : public FormEditor
{
public:
    explicit NoteBoxEditor (OrvAudioProcessor&);

private:
    void loadBox() override;
    void closeBox (Pending) override;
    void paintLabels (juce::Graphics&) const override;

    void initCombos();
    void initPickers();
    void initButtons();

    /** The button plays the note for as long as it is held, after doing what it is for. */
    void addPreviewButton (Glyph, const juce::String& text, juce::Point<int>, int width, std::function<void()> action);

    void loadGroups();
    void loadNoteCombo();
    void showName (const juce::String&);

    void store (const juce::NamedValueSet&);
    void setNote (int);
    void stepToSameType (int direction);
    void setIcon (int);
    void storeTypedName();

    void playNote();
    void stopNote();

    MyScrollableCombo noteCombo { WidgetTheme::scrollableCombo }, groupCombo { WidgetTheme::scrollableCombo };
    MyColourPicker colourPicker { WidgetTheme::colourPicker };
    MyIconPicker iconPicker { WidgetTheme::iconPicker };
    juce::OwnedArray<MyIconButton> previewButtons;
    juce::TextEditor nameField;
    juce::String knownName; ///< What the field held when it was last filled or stored.
    std::optional<NoteEvent> heldNote;
    Subscription keyMapSubscription;
};

} // namespace quarvel
