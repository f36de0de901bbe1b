/*
 * Drives a text field by typing, keys and focus changes, and checks which of these reach its
 * callbacks. A second test changes the theme in the middle of an edit.
 */
#include "widgets/kx/inputs/TextField.h"

#include "support/MessageLoop.h"
#include "support/TestWindow.h"

#include <gtest/gtest.h>

namespace quarvel::kx
{
namespace
{
using namespace test;

struct TextFieldTest : testing::Test
{
    TextFieldTest() { window.add (field, { 10, 10, 200, 21 }); }

    TestWindow window { 220, 60 };
    TextField field;
};

TEST_F (TextFieldTest, ReportsWhatTheUserDoesAndNotWhatItsOwnerSets)
{
    juce::StringArray log;
    field.onTextChange = [&] (const juce::String& text) { log.add (text); };
    field.onReturnKey = [&] { log.add ("return"); };
    field.onEscapeKey = [&] { log.add ("escape"); };
    field.onFocusLost = [&] { log.add ("left"); };

    field.setText ("120");
    // Pending messages are delivered here so that a late report of the owner's text would show up
    // in the log, ahead of the user's "9".
    deliverMessages();
    replaceText (field, "9");
    pressKey (field, juce::KeyPress (juce::KeyPress::returnKey));
    pressKey (field, juce::KeyPress (juce::KeyPress::escapeKey));
    field.giveAwayKeyboardFocus();
    deliverMessages();
    EXPECT_EQ (log.joinIntoString (" "), "9 return escape left");

    // A disabled field ignores typing and keeps "9".
    field.setDisabled (true);
    replaceText (field, "1");
    EXPECT_EQ (field.getText(), "9");
}

TEST_F (TextFieldTest, TakesANewThemeWithoutDisturbingTheEdit)
{
    replaceText (field, "Kick");
    // The caret stands between "Ki" and "ck", so the typed dash shows whether restyling the text
    // moved it.
    field.editor.setCaretPosition (2);

    window.setTheme ("Light");
    render (window);
    EXPECT_EQ (field.editor.findColour (juce::TextEditor::textColourId), field.getStyle().textColour);

    typeText (field, "-");
    EXPECT_EQ (field.getText(), "Ki-ck");
}
} // namespace
} // namespace quarvel::kx
