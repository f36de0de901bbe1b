#include "support/WindowRig.h"

#include <gtest/gtest.h>

namespace quarvel::test
{

struct Window : testing::Test, WindowRig
{
    juce::Point<int> size() { return window().getLocalBounds().getBottomRight(); }
};

TEST_F (Window, OpensNarrowAndWidensForEachSidePanel)
{
    EXPECT_EQ (size(), juce::Point (603, 687));
    saveSnapshots ("window");

    for (const auto* button : { "Media Explorer", "Edit box", "Edit page", "Switch to arrangement mode" })
    {
        SCOPED_TRACE (button);
        clickTooltip (window(), button);
        deliverMessages();
        EXPECT_EQ (size(), juce::Point (1077, 687));

        clickTooltip (window(), button);
        deliverMessages();
        EXPECT_EQ (size(), juce::Point (603, 687));
    }
}

TEST_F (Window, AnswersTheProcessorsHooksOnlyWhileItIsOpen)
{
    std::optional<bool> answer;
    processor.showConfirm ("Title", "Sure?", "Do it", [&] (bool confirmed) { answer = confirmed; });
    EXPECT_EQ (alertMessage(), "Sure?");
    clickText (window(), "Do it");
    EXPECT_EQ (answer, true);

    closeWindow();
    processor.showAlert ("Title", "Nobody sees this");
    processor.showSpinner ("Nor this");
    processor.setTheme ("Light");

    openWindow();
    EXPECT_EQ (alertMessage(), "");
    processor.showAlert ("Title", "Seen");
    EXPECT_EQ (alertMessage(), "Seen");
}

TEST_F (Window, ClosingItHandsThePadsBackToTheController)
{
    for (const auto command : { ModalTypes::OpenBoxEditor, ModalTypes::OpenPageEditor })
    {
        openWindow();
        send (command);
        EXPECT_TRUE (settings.get (setting::blockControllerInput));

        closeWindow();
        EXPECT_FALSE (settings.get (setting::blockControllerInput));
        EXPECT_FALSE (settings.get (setting::boxEdited) || settings.get (setting::pageEdited));
    }
}

} // namespace quarvel::test
