/*
 * Builds, places and maps shortcuts to a row of buttons from one table, so a button's icon,
 * tooltip, position and key are changed in a single entry. A key press goes through runShortcut to
 * buttonFor, which finds the button, and then runs that button's onClick just as the owner set it.
 */
#include "timeline/controls/TimelineToolbar.h"

namespace quarvel
{
namespace
{
struct Entry
{
    // A pointer to member, so the constant table names a button without needing a toolbar;
    // `this->*` picks the actual one.
    kx::Button TimelineToolbar::*button;
    int icon;
    const char* tooltip;
    int x;
    // 0 means no command letter. Delete has none because buttonFor handles its keys separately.
    char shortcut = 0;
};

constexpr Entry entries[] {
    { &TimelineToolbar::editButton, icon::dragRight, "Drag clips from grid", 0 },
    { &TimelineToolbar::copyButton, icon::copy, "Copy", 32, 'C' },
    { &TimelineToolbar::pasteButton, icon::paste, "Paste", 60, 'V' },
    { &TimelineToolbar::cutButton, icon::cut, "Cut", 88, 'X' },
    { &TimelineToolbar::deleteButton, icon::deleteItem, "Delete", 116 },
    { &TimelineToolbar::undoButton, icon::undo, "Undo", 148, 'Z' },
    { &TimelineToolbar::redoButton, icon::redo, "Redo", 176, 'Y' },
};

// Each line falls in the space before the next group: 28 before Copy at 32, and 144 before Undo at
// 148.
constexpr int separatorXs[] { 28, 144 };
} // namespace

bool isCommandKey (const juce::KeyPress& key, char upperCaseLetter)
{
    return key.getModifiers().isCommandDown()
           && juce::CharacterFunctions::toUpperCase (key.getKeyCode()) == upperCaseLetter;
}

TimelineToolbar::TimelineToolbar()
{
    for (const auto& entry : entries)
    {
        auto& button = this->*entry.button;
        button.setIcon (entry.icon);
        button.setTooltip (entry.tooltip);
        addAndMakeVisible (button);
    }
}

bool TimelineToolbar::runShortcut (const juce::KeyPress& key)
{
    auto* button = buttonFor (key);

    // onClick is called directly, so the enabled state has to be checked here.
    if (button != nullptr && button->isEnabled())
        kx::notify (button->onClick);

    // A disabled button's key still counts as handled, so the caller can tell it from a key that
    // means nothing here.
    return button != nullptr;
}

kx::Button* TimelineToolbar::buttonFor (const juce::KeyPress& key)
{
    if (key.isKeyCode (juce::KeyPress::deleteKey) || key.isKeyCode (juce::KeyPress::backspaceKey))
        return key.getModifiers().isCommandDown() ? nullptr : &deleteButton;

    // Has to come before the table: isCommandKey ignores Shift, so the entry for Z would turn this
    // into an undo. Redo is also reached by its own letter, Y.
    if (isCommandKey (key, 'Z') && key.getModifiers().isShiftDown())
        return &redoButton;

    for (const auto& entry : entries)
        if (entry.shortcut != 0 && isCommandKey (key, entry.shortcut))
            return &(this->*entry.button);

    return nullptr;
}

void TimelineToolbar::paint (juce::Graphics& g)
{
    g.setColour (kx::themeColour (kx::ColourRole::separator));

    for (const auto x : separatorXs)
        g.fillRect (x, 3, 1, 18);
}

void TimelineToolbar::resized()
{
    for (const auto& entry : entries)
    {
        auto& button = this->*entry.button;
        button.setBounds (entry.x, 0, juce::roundToInt (button.getContentWidth()), button.getPreferredHeight());
    }
}
} // namespace quarvel
