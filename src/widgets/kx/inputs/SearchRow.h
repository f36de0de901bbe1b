#pragma once

#include "widgets/kx/buttons/Button.h"
#include "widgets/kx/inputs/TextField.h"

namespace quarvel::kx
{

/** The head of a searchable popup: a magnifier, a text field and, once there is text, a button that clears it.
    Message thread only. */
class SearchRow final : public juce::Component
{
public:
    struct Look
    {
        juce::Colour fieldColour, iconColour;
        float iconInset;
    };

    std::function<void (const juce::String& text)> onSearch;

    /** The look is asked for at every paint, so that it follows the theme. */
    SearchRow (const juce::String& placeholder, std::function<Look()> lookToUse);

    juce::String getText() const { return textField.getText(); }
    /** Empties the field and, if it held anything, reports that at once. */
    void clear();
    void grabFocus();

    int getPreferredHeight() const { return textField.getPreferredHeight(); }

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    void textChanged();

    const std::function<Look()> getLook;
    TextField textField { TextFieldVariant::Frameless };
    Button clearButton { ButtonVariant::FilterClose, {}, icon::close };
};

} // namespace quarvel::kx
