/*
 * Joins a search icon, a text field and a clear button into one row that reports its text. Typing
 * and clearing both end in textChanged, which updates the button before it calls onSearch. Colours
 * are fetched through getLook at each paint.
 */
#include "widgets/kx/inputs/SearchRow.h"

#include "assets/IconSet.h"

namespace quarvel::kx
{
namespace
{
constexpr float cornerRadius = 4.0f;
} // namespace

SearchRow::SearchRow (const juce::String& placeholder, std::function<Look()> lookToUse)
    : getLook (std::move (lookToUse))
{
    textField.setPlaceholder (placeholder);
    textField.onTextChange = [this] (const juce::String&) { textChanged(); };
    clearButton.onClick = [this] { clear(); };

    addAndMakeVisible (textField);
    // Added without being shown; textChanged reveals it once there is text.
    addChildComponent (clearButton);
}

void SearchRow::clear()
{
    // The button also shows for a text that was erased a moment ago and whose report is still on its way.
    if (getText().isEmpty() && ! clearButton.isVisible())
        return;

    textField.setText ({});
    // Called directly so that the report does not wait for the field's own.
    textChanged();
}

void SearchRow::grabFocus()
{
    // JUCE expects a component to be on screen when it takes the keyboard focus.
    if (isShowing())
        textField.editor.grabKeyboardFocus();
}

void SearchRow::paint (juce::Graphics& g)
{
    const auto look = getLook();
    const auto area = getLocalBounds().toFloat();

    g.setColour (look.fieldColour);
    g.fillRoundedRectangle (area, cornerRadius);
    g.setColour (look.iconColour);
    IconSet::drawIcon (g, icon::search, area.withWidth (area.getHeight()).reduced (look.iconInset));
}

void SearchRow::resized()
{
    // Both end squares stay reserved, so the text does not shift when the button appears. A row of
    // 200 by 30 leaves the field 140.
    auto area = getLocalBounds().withTrimmedLeft (getHeight());
    clearButton.setBounds (area.removeFromRight (getHeight()));
    textField.setBounds (area);
}

void SearchRow::textChanged()
{
    clearButton.setVisible (getText().isNotEmpty());
    notify (onSearch, getText());
}

} // namespace quarvel::kx
