#pragma once

#include "widgets/kx/KXLookAndFeel.h"
#include "widgets/kx/Widget.h"

namespace quarvel::kx
{

/** A themed frame around a text editor, which owners configure directly: input restrictions, justification,
    read-only, multi-line. Message thread only. */
class TextField : public Widget
{
public:
    // JUCE delivers these from the message loop, so whatever the field was editing may have changed since.
    std::function<void (const juce::String& text)> onTextChange;
    std::function<void()> onFocusLost, onReturnKey, onEscapeKey;

    juce::TextEditor editor;

    explicit TextField (TextFieldVariant = TextFieldVariant::Default);
    ~TextField() override;

    /** Does not call `onTextChange`. */
    void setText (const juce::String& text) { editor.setText (text, false); }
    juce::String getText() const { return editor.getText(); }

    /** What the field shows, dimmed, while it is empty. */
    void setPlaceholder (const juce::String&);
    void setTooltip (const juce::String&) override;

    const TextFieldStyle& getStyle() const;
    int getPreferredHeight() const { return juce::roundToInt (getStyle().height); }

    void paint (juce::Graphics&) override;
    void resized() override;
    void enablementChanged() override { updateStyle(); }

private:
    /** Hands the style to the editor, unless it has that one already. */
    void updateStyle();

    const TextFieldVariant variant;
    const TextFieldStyle* appliedStyle = nullptr;
    juce::SharedResourcePointer<KXLookAndFeel> editorLookAndFeel;
};

} // namespace quarvel::kx
