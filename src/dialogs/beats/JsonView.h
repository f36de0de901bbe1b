#pragma once

#include "widgets/my/MyLookAndFeel.h"

#include <juce_gui_extra/juce_gui_extra.h>

namespace quarvel
{
/** Shows JSON text with syntax colouring, for reading and copying. Message thread. */
class JsonView : public juce::Component
{
public:
    JsonView();

    /** Starts at the top, with nothing to undo. */
    void load (const juce::String& text) { editor.loadContent (text); }

    void resized() override { editor.setBounds (getLocalBounds()); }

private:
    MyLookAndFeel darkLook; // declared first, so that it outlives the editor
    juce::CodeDocument document;
    juce::CPlusPlusCodeTokeniser tokeniser;
    juce::CodeEditorComponent editor { document, &tokeniser };
};
} // namespace quarvel
