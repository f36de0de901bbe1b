/*
 * Shows a prompt and a row of tile buttons, one for each kind that the box can take. A click hands
 * the chosen kind to onChoice and leaves the change to its receiver. The buttons are created once
 * and placed in resized, which also runs whenever a box is loaded.
 */
#include "box-editors/simple/EmptyBoxEditor.h"

#include "box-editors/EditorLook.h"
#include "widgets/kx/buttons/Button.h"

namespace quarvel
{
namespace
{
struct Choice
{
    BoxKind kind;
    const char* caption;
    int icon;
};

// Listed from left to right. The click handlers keep references to these rows.
constexpr Choice choices[] {
    { BoxKind::note, "Note", icon::musicNotes2 },
    { BoxKind::sample, "Sample", icon::wav },
    { BoxKind::loop, "Loop", icon::loop },
    { BoxKind::beat, "Beat", icon::musicNotes1 },
};

constexpr int firstButtonX = 99, buttonPitch = 68, buttonY = 240;
} // namespace

EmptyBoxEditor::EmptyBoxEditor (OrvAudioProcessor& owner) : KindEditor (owner, BoxKind::empty)
{
    for (const auto& choice : choices)
    {
        auto* button =
            buttons.add (std::make_unique<kx::Button> (kx::ButtonVariant::Tile, choice.caption, choice.icon));
        button->onClick = [this, &choice]
        {
            // Clicks are ignored while no box is loaded.
            if (isLoaded())
                kx::notify (onChoice, choice.kind);
        };
        addAndMakeVisible (button);
    }
}

// Defined here, where kx::Button is complete; the header only declares it.
EmptyBoxEditor::~EmptyBoxEditor() = default;

void EmptyBoxEditor::paint (juce::Graphics& g)
{
    paintBoxPanel (g, getLocalBounds(), getBoxId());

    setEditorText (g, noticeFontHeight);
    g.drawText ("THE BOX IS EMPTY", 0, 180, getWidth(), 30, juce::Justification::centred);
    g.drawText ("What would you like to add?", 0, 200, getWidth(), 30, juce::Justification::centred);
}

void EmptyBoxEditor::resized()
{
    auto x = firstButtonX;

    for (auto* button : buttons)
    {
        const auto side = button->getPreferredHeight();
        button->setBounds (x, buttonY, side, side);
        // Places the buttons at 99, 167, 235 and 303, whatever their width.
        x += buttonPitch;
    }
}

} // namespace quarvel
