/*
 * Draws the themed frame behind a juce::TextEditor and passes the editor's events on to the
 * field's own callbacks. The style depends on the active theme, the variant and the enabled state.
 * Painting and enablement changes both go through updateStyle, which restyles the editor only when
 * that lookup yields a different style object. The frame also paints the placeholder of an empty,
 * focused editor, and it shows through because the editor's background is transparent.
 */
#include "widgets/kx/inputs/TextField.h"

#include "themes/KxGraphics.h"

namespace quarvel::kx
{

TextField::TextField (TextFieldVariant variantToUse) : variant (variantToUse)
{
    editor.setLookAndFeel (&editorLookAndFeel.get());
    editor.setJustification (getStyle().justification);

    // An editor with an opaque background promises to fill its bounds, which here is the frame's job.
    editor.setColour (juce::TextEditor::backgroundColourId, juce::Colours::transparentBlack);

    editor.onTextChange = [this]
    {
        // The focused placeholder is painted by the field, so it has to redraw when text appears
        // or goes.
        repaint();
        notify (onTextChange, getText());
    };
    editor.onFocusLost = [this] { notify (onFocusLost); };
    editor.onReturnKey = [this] { notify (onReturnKey); };
    editor.onEscapeKey = [this] { notify (onEscapeKey); };

    addAndMakeVisible (editor);
    updateStyle();
}

TextField::~TextField()
{
    // The shared look-and-feel is declared after the editor and so is released before it; the
    // editor must let go of it first.
    editor.setLookAndFeel (nullptr);
}

void TextField::setPlaceholder (const juce::String& text)
{
    editor.setTextToShowWhenEmpty (text, getStyle().placeholderColour);
    repaint();
}

void TextField::setTooltip (const juce::String& tooltip)
{
    Widget::setTooltip (tooltip);
    editor.setTooltip (tooltip);
}

const TextFieldStyle& TextField::getStyle() const
{
    return activeTheme().textFieldStyles[variant][isEnabled() ? TextFieldState::enabled : TextFieldState::disabled];
}

void TextField::paint (juce::Graphics& g)
{
    updateStyle();
    Widget::paint (g);

    if (const auto& style = getStyle(); style.drawFrame)
        KxGraphics::drawFilledRoundedRect (g, style.backgroundColour, style.borderColour, getLocalBounds().toFloat(),
                                           style.cornerRadius, style.borderWidth);

    // The editor drops its placeholder as soon as it has the focus, which a search field has from the start.
    if (editor.isEmpty() && editor.hasKeyboardFocus (false))
    {
        const auto line = editor.getBorder().subtractedFrom (editor.getBounds());
        g.setColour (getStyle().placeholderColour);
        g.setFont (editor.getFont());
        g.drawText (editor.getTextToShowWhenEmpty(),
                    line.withTrimmedLeft (editor.getLeftIndent()).withTrimmedTop (editor.getTopIndent()),
                    editor.getJustificationType());
    }
}

void TextField::resized()
{
    const auto& style = getStyle();
    // The editor's bottom edge lands at the field's height plus editorBottomOffset. With a height
    // of 30, an offset of 4 and a bottom offset of -2, it starts at 4, is 24 high and ends at 28.
    editor.setBounds (static_cast<int> (style.editorInsetX), static_cast<int> (style.editorOffsetY),
                      getWidth() - static_cast<int> (2.0f * style.editorInsetX),
                      getHeight() - static_cast<int> (style.editorOffsetY - style.editorBottomOffset));
}

void TextField::updateStyle()
{
    const auto& style = getStyle();
    if (std::exchange (appliedStyle, &style) == &style)
        return;

    editor.setColour (juce::CaretComponent::caretColourId, style.caretColour);
    editor.applyColourToAllText (style.textColour);
    editor.applyFontToAllText (style.font.withHeight (style.fontSize)
                                   .withHorizontalScale (style.horizontalScale)
                                   .withExtraKerningFactor (style.kerning));
    // The colour is handed over together with the text, so setting the same text again recolours
    // it.
    setPlaceholder (editor.getTextToShowWhenEmpty());
    resized();
}

} // namespace quarvel::kx
