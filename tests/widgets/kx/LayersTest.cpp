/*
 * Exercises the layers that lie over a window's content: popups, dialogs, alerts and the spinner.
 * Each is shown, clicked inside or beside, and checked for what remains visible and what was
 * reported. Popups go through the window's own overlay, while the other three are children that
 * the fixture adds. Several tests reopen a layer from its own callback, so a layer must have
 * finished closing before it calls out.
 */
#include "support/MessageLoop.h"
#include "support/TestWindow.h"
#include "widgets/kx/layers/Alert.h"
#include "widgets/kx/layers/Dialog.h"
#include "widgets/kx/layers/Spinner.h"
#include "widgets/kx/pickers/Select.h"

#include <gtest/gtest.h>

namespace quarvel::kx
{
namespace
{
using namespace test;

constexpr juce::Point<int> corner { 2, 2 };

struct LayersTest : testing::Test
{
    LayersTest()
    {
        // The layers are added hidden and become visible only when shown. Later children lie in
        // front, so the spinner covers the alerts and the alerts cover the dialogs.
        for (auto* layer : std::initializer_list<juce::Component*> { &dialogs, &alerts, &spinner })
            window.addChildComponent (layer);
    }

    TestWindow window { 400, 300 };
    DialogOverlay dialogs;
    AlertOverlay alerts;
    Spinner spinner;
    juce::Component first, second;
};

TEST_F (LayersTest, APopupClosesOnAClickBesideItAndMayOpenTheNext)
{
    auto& overlay = window.widgetOverlay;
    int closings = 0;

    overlay.showComponent (first, { 50, 50, 50, 50 });
    // The handler replaces onClose while it is itself running, so the overlay must cope with that.
    // The first closing is not counted, as the counting handler is installed only during it.
    overlay.onClose = [&]
    {
        overlay.showComponent (second, { 50, 50, 50, 50 });
        overlay.onClose = [&] { ++closings; };
    };

    click (first);
    EXPECT_TRUE (first.isShowing());
    click (window, corner);
    EXPECT_TRUE (second.isShowing());

    overlay.close();
    // Nothing is open by now, so the second call must not report again.
    overlay.close();
    EXPECT_EQ (closings, 1);
}

TEST_F (LayersTest, ADialogReplacesTheLastAndStaysCentredUntilClosed)
{
    dialogs.showDialog (first, "First", 100, 40);
    dialogs.showDialog (second, "Second", 200, 100);
    EXPECT_EQ (first.getParentComponent(), nullptr);

    click (window, corner);
    window.setSize (600, 400);
    EXPECT_TRUE (second.isShowing());
    // Centred in the resized window: (600 - 200) / 2 = 200 and (400 - 100) / 2 = 150. The click in
    // the corner before it must leave the dialog open, unlike a popup.
    EXPECT_EQ (second.getBounds(), juce::Rectangle (200, 150, 200, 100));
    EXPECT_TRUE (findFirst<Dialog> (window)->getBounds().contains (second.getBounds()));

    dialogs.close();
    EXPECT_FALSE (dialogs.isVisible());
    EXPECT_EQ (second.getParentComponent(), nullptr);
}

TEST_F (LayersTest, ASelectInADialogOpensAboveIt)
{
    Select select;
    select.addItem ("Light", 1);
    dialogs.showDialog (select, "Theme", 200, 21);

    click (select);
    // The item is looked up in the window's overlay, not in the dialog, because that is where the
    // select opens its list.
    clickText (window.widgetOverlay, "Light");
    EXPECT_EQ (select.getSelectedId(), 1);
    EXPECT_TRUE (select.isShowing());
}

TEST_F (LayersTest, AnAlertReportsOnceAndItsCallbackMayAskAgain)
{
    std::vector<juce::String> log;
    // The question is held by the callback itself and read after showConfirm has installed another
    // one. The running callback must therefore outlive its replacement, or the string would be
    // gone.
    const auto askAgain = [&, question = juce::String ("first")] (bool confirmed)
    {
        EXPECT_FALSE (alerts.isVisible());
        alerts.showConfirm ("Sure?", "Really", [&] (bool sure) { log.push_back (sure ? "sure" : "unsure"); });
        log.push_back (confirmed ? question : "refused");
    };

    alerts.showConfirm ("Delete", "Delete it?", askAgain, "Remove");
    // A click beside the alert neither closes nor answers it, so the button can still be pressed.
    click (window, corner);
    clickText (alerts, "Remove");
    clickText (alerts, "Cancel");

    alerts.showInfo ("Done", "Nothing was deleted");
    EXPECT_EQ (findAll<Button> (alerts).size(), 1u);
    clickText (alerts, "Close");

    EXPECT_FALSE (alerts.isVisible());
    EXPECT_EQ (log, (std::vector<juce::String> { "first", "unsure" }));
}

TEST_F (LayersTest, TheSpinnerFadesInOnceForEachShowing)
{
    spinner.show ("Loading samples");
    EXPECT_EQ (window.getComponentAt (corner), &spinner);
    ASSERT_TRUE (waitUntil ([this] { return spinner.getOpacity() == 1.0f; }));

    // Showing a visible spinner again changes its message but must not restart the fade, whereas
    // hiding it first makes the next one begin at 0.
    spinner.show ("Loading samples", "kick.wav");
    EXPECT_EQ (spinner.getOpacity(), 1.0f);
    EXPECT_EQ (spinner.getMessage(), "kick.wav");

    spinner.hide();
    spinner.show ("Rendering");
    EXPECT_EQ (spinner.getOpacity(), 0.0f);
}
} // namespace
} // namespace quarvel::kx
