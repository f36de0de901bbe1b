/*
 * Covers the knob's range mapping and number formatting as plain values, then the knob itself
 * through simulated mouse input in a test window. The range turns a value into a position from
 * -255 to 255, and a drag moves that position before it is turned back into a value. The fixture's
 * callback records what the knob reports, so tests can tell a user's change from one made in code.
 */
#include "widgets/kx/inputs/Knob.h"

#include "support/TestWindow.h"

#include <gtest/gtest.h>

namespace quarvel::kx
{
namespace
{
using namespace test;

// The third field of cutoff makes its scale logarithmic: the middle position is near the geometric
// mean, sqrt (20 * 20000) = 632, not near 10010.
constexpr KnobRange pan { -100, 100 }, cutoff { 20, 20000, true };
constexpr juce::Point<int> dial { 30, 33 }, dot { 8, 6 };

TEST (KnobRange, MapsValuesToPositionsAndBack)
{
    const std::tuple<KnobRange, int, int> cases[] {
        { pan, -100, -255 },  { pan, 0, 0 },      { pan, 100, 255 },
        { cutoff, 20, -255 }, { cutoff, 632, 0 }, { cutoff, 20000, 255 },
    };

    for (const auto& [range, value, position] : cases)
    {
        EXPECT_EQ (range.positionFor (value), position);
        EXPECT_EQ (range.valueAt (position), value);
    }

    // Zero and negative numbers have no logarithm, so they must land on the lowest position, and
    // 96000 on the highest.
    EXPECT_EQ (cutoff.positionFor (0), -255);
    EXPECT_EQ (cutoff.positionFor (-5), -255);
    EXPECT_EQ (cutoff.positionFor (96000), 255);
}

TEST (KnobFormat, WritesSignsAndThousands)
{
    const KnobFormat hertz { .suffix = "Hz", .kiloFormat = true }, semitones { .showPlusSign = true };

    for (const auto& [value, text] :
         { std::pair (999, "999Hz"), { 1500, "1.50kHz" }, { 15000, "15.0kHz" }, { 150000, "150kHz" } })
        EXPECT_EQ (hertz.textFor (value), text);

    for (const auto& [value, text] : { std::pair (3, "+3"), { 0, "0" }, { -3, "-3" }, { 1500, "+1500" } })
        EXPECT_EQ (semitones.textFor (value), text);
}

struct KnobTest : testing::Test
{
    KnobTest()
    {
        window.add (knob, knob.getBounds());
        knob.onValueChange = [this] (int value) { reported.push_back (value); };
    }

    TestWindow window { 100, 100 };
    Knob knob { { .label = "Pan", .range = pan, .defaultValue = 10, .labelToggle = true } };
    std::vector<int> reported;
};

TEST_F (KnobTest, DragsUpAndRightFromWhereItStood)
{
    EXPECT_EQ (knob.getValueText(), "");

    // One pixel counts as one position: from value 0, 51 of 255 positions is a fifth of the way to
    // 100, hence 20. The next 51 pixels to the right add to that and reach 40.
    drag (knob, dial, dial.translated (0, -51));
    EXPECT_EQ (knob.getValue(), 20);
    drag (knob, dial, dial.translated (51, 0));
    ASSERT_FALSE (reported.empty());
    EXPECT_EQ (reported.back(), 40);
    drag (knob, dial, dial.translated (0, 900));
    EXPECT_EQ (knob.getValueText(), "-100");
}

TEST_F (KnobTest, DoesNotRunAwayWhenItsOwnerEchoesTheValue)
{
    // Setting the value from inside the callback must not restart the drag from the new value, or
    // each mouse move would add the whole distance again.
    knob.onValueChange = [this] (int value) { knob.setValue (value); };
    drag (knob, dial, dial.translated (51, 0));
    EXPECT_EQ (knob.getValue(), 20);
}

TEST_F (KnobTest, DoubleClickRestoresTheDefaultAndTheWheelLeavesItAlone)
{
    knob.setValue (70);
    click (knob, dial);
    turnWheel (knob, 1.0f, dial);
    doubleClick (knob, dial);
    // Only the double click reports, and it reports once: setValue, a plain click and the wheel
    // add nothing to the list.
    EXPECT_EQ (reported, std::vector { 10 });
}

TEST_F (KnobTest, TheDotSwitchesItOffAndOnWithoutLosingItsValue)
{
    int switches = 0;
    knob.onActiveChange = [&] { ++switches; };
    knob.setValue (70);

    click (knob, dot);
    EXPECT_FALSE (knob.isActive());
    drag (knob, dial, dial.translated (30, 0));
    doubleClick (knob, dial);

    click (knob, dot);
    // A double click on the dot counts as two switches, so the total is 1 + 1 + 2 = 4 and the knob
    // ends active.
    doubleClick (knob, dot);
    EXPECT_TRUE (knob.isActive());
    EXPECT_EQ (switches, 4);
    EXPECT_TRUE (reported.empty());
}

TEST_F (KnobTest, KeepsAValueThatItsScaleCannotShow)
{
    knob.setOptions ({ .range = cutoff });
    knob.setValue (0);
    EXPECT_EQ (knob.getValueText(), "0");

    // The value 0 lies below the scale and stays as it is until the drag, which starts from the
    // lowest position: -255 + 255 = 0, the position of 632.
    drag (knob, dial, dial.translated (255, 0));
    EXPECT_EQ (knob.getValue(), 632);
}
} // namespace
} // namespace quarvel::kx
