#pragma once

#include "dialogs/beats/JsonView.h"
#include "dialogs/beats/MyModal.h"
#include "widgets/my/MyLookAndFeel.h"
#include "widgets/my/combos/MyCombos.h"

namespace quarvel
{
class BeatLibrary;
struct EditorHooks;
class ModalEvents;
class OrvAudioProcessor;

/** Adds a beat to the library, under a name and a variant that its collection does not have yet. Message thread. */
class SaveBeatModal final : public MyModal
{
public:
    explicit SaveBeatModal (OrvAudioProcessor&);
    ~SaveBeatModal() override;

    /** Keeps a copy, for the next `show`. */
    void setBeat (const juce::var&);

    void show() override;
    void hide() override;
    void okClicked() override;

private:
    void selectCollection (int index);
    void fillFields();
    void validate() { okButton.setDisabled (! canSave()); }
    bool canSave() const;
    juce::String getCollectionId() const;

    BeatLibrary& library;
    ModalEvents& events;
    EditorHooks& hooks;
    juce::var beat;

    MyLookAndFeel fieldLook;
    MyScrollableCombo collectionSelector { WidgetTheme::scrollableCombo };
    MyIconButton addIcon { WidgetTheme::iconButton1, Glyph::add, {}, 207, 5, 25 };
    MyIconButton searchIcon { WidgetTheme::iconButton1, Glyph::search, {}, 207, 35, 25 };
    juce::TextEditor nameEditor, variantEditor;
    JsonView codeView;
};
} // namespace quarvel
