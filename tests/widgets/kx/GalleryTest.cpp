/*
 * Fills a window with widgets in fixed states and compares pictures of it, which must change with
 * the Light theme and come back pixel for pixel with the Dark one. Each test builds its sheet
 * through add, which keeps the widgets alive, then brings them into their states and runs the
 * comparison, which also saves the sheet. Pictures can only match if nothing moves between them,
 * so a sheet has to be at rest by then.
 */
#include "assets/IconIndex.h"
#include "support/MessageLoop.h"
#include "support/TestWindow.h"
#include "widgets/kx/Panel.h"
#include "widgets/kx/inputs/Knob.h"
#include "widgets/kx/layers/Alert.h"
#include "widgets/kx/layers/Dialog.h"
#include "widgets/kx/layers/Spinner.h"
#include "widgets/kx/pickers/ColorPicker.h"
#include "widgets/kx/pickers/IconPicker.h"
#include "widgets/kx/pickers/Select.h"

#include <gtest/gtest.h>

// Sheets of every widget in every state. Set QUARVEL_SNAPSHOTS to a folder to look at them.
namespace quarvel::kx
{
namespace
{
using namespace test;

class Gallery : public testing::Test
{
protected:
    // The widget belongs to the fixture and lives until the test ends. Arguments are passed by
    // value, so the widget gets copies. The bounds may be empty when the size depends on the
    // finished widget and is set afterwards.
    template <typename Type, typename... Arguments>
    Type& add (juce::Rectangle<int> bounds, Arguments... arguments)
    {
        auto* widget = new Type (arguments...);
        widgets.add (widget);
        window.add (*widget, bounds);
        return *widget;
    }

    /** Nothing that is open may keep a colour of the theme it was opened in. */
    void checkBothThemes (const juce::String& name)
    {
        for (auto* editor : findAll<juce::TextEditor> (window))
            editor->setCaretVisible (false); // it blinks

        // The first picture needs the window to be in the Dark theme already. The second finds a
        // sheet that ignores the switch, and the third a widget that holds on to a Light colour.
        const auto dark = render (window);
        window.setTheme ("Light");
        EXPECT_FALSE (isSame (dark, render (window))) << name;
        window.setTheme ("Dark");
        EXPECT_TRUE (isSame (dark, render (window))) << name;
        window.saveSnapshots (name);
    }

    static bool isSame (const juce::Image& a, const juce::Image& b)
    {
        // Goes by the size of the first image, so both must be equally large, as two pictures of
        // one unchanged window are.
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                    return false;
        return true;
    }

    /** There is one real pointer, so a sheet with many hovered widgets tells each of them directly. */
    static juce::MouseEvent eventOn (juce::Component& target)
    {
        const auto now = juce::Time::getCurrentTime();
        // The target is both the receiver and the origin of the event, which carries no position,
        // no keys and no buttons, and counts as a single click without a drag.
        return { juce::Desktop::getInstance().getMainMouseSource(),
                 {},
                 {},
                 0,
                 0,
                 0,
                 0,
                 0,
                 &target,
                 &target,
                 now,
                 {},
                 now,
                 1,
                 false };
    }

    TestWindow window { 760, 340 };
    // Declared after the window, so the widgets are deleted while it still exists.
    juce::OwnedArray<juce::Component> widgets;
};

TEST_F (Gallery, Buttons)
{
    window.setSize (940, 560);

    // Walks through the styles of the theme, so a variant or state that is added there turns up on
    // the sheet without a change here.
    for (int index = 0; const auto& [variant, styles] : activeTheme().buttonStyles)
    {
        for (const auto& [state, style] : styles)
        {
            // Fifteen variants share a column and each state has its own place in the row. Index
            // 16 goes to the second column and second row, at x = 8 + 470 plus 90 for each step of
            // the state, and y = 6 + 34 = 40.
            const auto x = 8 + index / 15 * 470 + static_cast<int> (state) * 90;
            const bool captionOnly = variant == ButtonVariant::TinyToggle || variant == ButtonVariant::Solo
                                     || variant == ButtonVariant::Mute;
            auto& button =
                add<Button> ({}, variant, "No. " + juce::String (index), captionOnly ? icon::blank : icon::play);
            // The width comes from the finished button and is rounded up, so that its content
            // fits. Rows 12 to 14 sit 36 lower, which puts index 12 at 6 + 408 + 36 = 450.
            button.setBounds (x, 6 + index % 15 * 34 + (index > 11 && index < 15 ? 36 : 0),
                              static_cast<int> (std::ceil (button.getContentWidth())), button.getPreferredHeight());

            // A pressed button gets the enter event as well, since a real pointer arrives before
            // it presses.
            if (state == ButtonState::hover || state == ButtonState::pressed)
                button.mouseEnter (eventOn (button));
            if (state == ButtonState::pressed)
                button.mouseDown (eventOn (button));
            button.setSelected (state == ButtonState::selected);
            button.setDisabled (state == ButtonState::disabled);
            // Without this check a button that missed its state would only show as a wrong
            // picture.
            EXPECT_EQ (button.getState(), state);
        }
        ++index;
    }

    checkBothThemes ("kx-buttons");
}

TEST_F (Gallery, InputsAndPanels)
{
    for (int variant = 0; variant < 4; ++variant)
    {
        // The second of each pair shows the knob inactive and the field disabled.
        for (const int off : { 0, 1 })
        {
            // Four variants share three arcs, so the last one starts again with the first arc.
            // Only variant 0 has the label toggle.
            auto& knob = add<Knob> ({ 10 + 140 * variant + 65 * off, 10, 62, 62 },
                                    KnobOptions { .label = "Low pass",
                                                  .range = { 20, 20000, true },
                                                  .format = { .suffix = "Hz", .kiloFormat = true },
                                                  .arc = static_cast<KnobArc> (variant % 3),
                                                  .labelToggle = variant == 0 },
                                    static_cast<KnobVariant> (variant));
            knob.setValue (4500);
            knob.setActive (off == 0);

            auto& field = add<TextField> ({}, static_cast<TextFieldVariant> (variant));
            // The height depends on the variant, so it is asked from the field once that exists.
            field.setBounds (10 + 140 * variant, 90 + 30 * off, 130, field.getPreferredHeight());
            field.setText ("Kick 120 gy");
            field.setDisabled (off == 1);
        }
    }

    add<TextField> ({ 570, 90, 130, 21 }).setPlaceholder ("Name");
    add<Checkbox> ({ 570, 10, 100, 22 }, "Off");
    add<Checkbox> ({ 570, 40, 100, 22 }, "On").setSelected (true);

    for (int variant = 0; variant < 9; ++variant)
        add<Panel> ({ 10 + 80 * variant, 160, 70, 40 }, static_cast<PanelVariant> (variant));

    for (int index = 0; index < 9; ++index)
    {
        // Three variants, each at rest, hovered and pressed: index 5 is variant 1 and gets both
        // mouse events.
        auto& bar = add<Scrollbar> ({}, static_cast<ScrollbarVariant> (index / 3));
        bar.setBounds (550 + 20 * index, 215, juce::roundToInt (bar.getPreferredWidth()), 110);
        bar.setRange (300, 100);
        if (index % 3 > 0)
            bar.mouseEnter (eventOn (bar));
        if (index % 3 > 1)
            bar.mouseDown (eventOn (bar));
    }

    for (int variant = 0; variant < 4; ++variant)
    {
        auto& list =
            add<ListScrollable> ({ 10 + 130 * variant, 215, 120, 110 }, static_cast<ListScrollableVariant> (variant));
        for (int id = 1; id < 12; ++id)
            list.addItem ("Output " + juce::String (id), id);
        list.setSelectedId (6, false);
    }

    checkBothThemes ("kx-inputs");
}

TEST_F (Gallery, DropDowns)
{
    window.setSize (640, 320);
    std::vector<DropDown*> enabled;

    for (int row = 0; row < 3; ++row)
    {
        // The first row is the lowest, at y = 70, with the hovered one at 40 and the disabled one
        // at 10. A popup that opens below the first row leaves the other two in view.
        const juce::Rectangle bounds (10, 70 - 30 * row, 140, 21);
        auto& select = add<Select> (bounds);
        auto& searchable = add<SearchableSelect> (bounds.withX (160));
        auto& colours = add<ColorPicker> (bounds.withX (310));
        auto& icons = add<IconPicker> (bounds.withX (460));

        for (int id = 0; id < 16; ++id)
        {
            select.addItem ("Output " + juce::String (id), id);
            searchable.addItem ("Instrument " + juce::String (id), id);
            colours.addColour (id, activeTheme().boxColour (id), "Colour " + juce::String (id));
        }

        // Everything gets a selection, so the closed controls show a value as well.
        select.setSelectedId (9);
        searchable.setSelectedId (2);
        colours.setSelectedId (5);
        icons.setSelectedIcon (icon::loop);

        for (auto* dropDown : std::initializer_list<DropDown*> { &select, &searchable, &colours, &icons })
        {
            dropDown->setDisabled (row == 2);
            if (row == 1)
                dropDown->mouseEnter (eventOn (*dropDown));
            // Only these are opened later, when all the rows are in place.
            if (row == 0)
                enabled.push_back (dropDown);
        }
    }

    for (int index = 0; auto* dropDown : enabled)
    {
        dropDown->showPopup();
        // The number is raised before it is used, so the sheets are named from 1 to 4.
        checkBothThemes ("kx-popup-" + juce::String (++index));
    }
}

TEST_F (Gallery, Layers)
{
    window.setSize (420, 260);
    // A local of this test, while the overlay that shows it lives as long as the fixture. The
    // dialog is therefore closed before the button goes out of scope.
    Button content (ButtonVariant::Primary, "Content");

    auto& dialogs = add<DialogOverlay> ({});
    dialogs.showDialog (content, "Settings", 260, 120);
    checkBothThemes ("kx-dialog");
    dialogs.close();

    auto& alerts = add<AlertOverlay> ({});
    alerts.showConfirm ("Delete boxes", "The selected boxes will be removed from the grid and the timeline.\nGo on?",
                        {}, "Delete");
    checkBothThemes ("kx-alert");
    // Each layer is closed before the next one opens, or it would appear on the next sheet too.
    alerts.close();

    auto& spinner = add<Spinner> ({});
    spinner.hide();
    spinner.show ("Loading samples", "kick-drum-03.wav");
    // Waits for the spinner to be fully opaque, as an earlier picture would catch it half faded
    // in. This sheet is only saved and not compared between the themes.
    ASSERT_TRUE (waitUntil ([&] { return spinner.getOpacity() == 1.0f; }));
    window.saveSnapshots ("kx-spinner");
}

TEST_F (Gallery, StockComponents)
{
    // Calls the look and feel directly, because a real tooltip or menu opens in a window of its
    // own and would not be in the picture.
    struct Menus : juce::Component
    {
        void paint (juce::Graphics& g) override
        {
            auto& look = getLookAndFeel();
            look.drawTooltip (g, "Tap to set tempo", 100, 22);
            look.drawTreeviewPlusMinusBox (g, { 110, 0, 22, 22 }, {}, true, false);
            look.drawTreeviewPlusMinusBox (g, { 130, 0, 22, 22 }, {}, false, true);

            g.setOrigin (0, 30);
            // The height of 88 is a header and three items of 22 each, and the clip keeps the
            // background within that area.
            g.reduceClipRegion (0, 0, 180, 88);
            look.drawPopupMenuBackground (g, 180, 88);
            look.drawPopupMenuSectionHeader (g, { 0, 0, 180, 22 }, "View");
            // Row 1 is ticked and has a shortcut, row 2 is highlighted and has a submenu, and row
            // 3 is inactive.
            for (int row = 1; row < 4; ++row)
                look.drawPopupMenuItem (g, { 0, 22 * row, 180, 22 }, false, row < 3, row == 2, row == 1, row == 2,
                                        "Dark Theme", row == 1 ? "Ctrl+D" : "", nullptr, nullptr);
        }
    };

    window.setSize (420, 140);
    add<Menus> ({ 10, 10, 180, 120 });
    add<juce::Label> ({ 210, 10, 160, 22 }, "", "Sample rate:");
    add<juce::TextButton> ({ 210, 40, 80, 22 }, "Test");
    add<juce::ToggleButton> ({ 210, 70, 160, 22 }, "MIDI input").setToggleState (true, juce::dontSendNotification);
    add<juce::ComboBox> ({ 210, 100, 160, 22 }).setText ("48000 Hz", juce::dontSendNotification);

    auto& bar = add<juce::ScrollBar> ({ 390, 10, 8, 120 }, true);
    // A third of the range is visible, and it starts at 1, so the thumb stands in the middle with
    // track on both sides.
    bar.setRangeLimits (0, 3);
    bar.setCurrentRange (1, 1);
    // Lets the stock components take up the look before the first picture, which could otherwise
    // differ from the one after the switch back to Dark.
    window.sendLookAndFeelChange();
    checkBothThemes ("kx-stock");
}
} // namespace
} // namespace quarvel::kx
