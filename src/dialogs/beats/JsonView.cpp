#include "dialogs/beats/JsonView.h"

#include "assets/Fonts.h"

namespace quarvel
{
namespace
{
/** In the order of the tokeniser's types, which is how the editor looks them up. */
constexpr std::pair<const char*, juce::uint32> tokenColours[] {
    { "Error", 0xFFE60000 },
    { "Comment", 0xFF72D20C },
    { "Keyword", 0xFFEE6F6F },
    { "Operator", 0xFFC4EB19 },
    { "Identifier", 0xFFCFCFCF },
    { "Integer", 0xFF42C8C4 },
    { "Float", 0xFF885500 },
    { "String", 0xFFBC45DD },
    { "Bracket", 0xFF058202 },
    { "Punctuation", 0xFFCFBEFF },
    { "Preprocessor Text", 0xFFF8F631 },
};

/** The token colours need a dark page, whatever the theme. */
const juce::Colour pageColour { 0xFF14181A };
constexpr float fontHeight = 15.0f;
} // namespace

JsonView::JsonView()
{
    juce::CodeEditorComponent::ColourScheme scheme;

    for (const auto& [type, argb] : tokenColours)
        scheme.set (type, juce::Colour (argb));

    editor.setLookAndFeel (&darkLook);
    editor.setColourScheme (scheme);
    editor.setColour (juce::CodeEditorComponent::backgroundColourId, pageColour);
    editor.setColour (juce::CaretComponent::caretColourId, juce::Colours::white);
    editor.setFont (getFont (Face::robotoMono, fontHeight));
    addAndMakeVisible (editor);
}
} // namespace quarvel
