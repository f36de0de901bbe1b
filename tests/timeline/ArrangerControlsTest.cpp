/*
 * Uses the arranger through its shortcuts, buttons, length field and clicks, and compares the
 * stored arrangement, what the editor shows and what the processor renders. The playhead moves on
 * as the rig renders audio, so the parts of a bar that a test asks for add up from call to call.
 * The display follows later, so positions are waited for. Boxes are recognised in the sound by
 * their levels.
 */
#include "ArrangerFixture.h"
#include "assets/Fonts.h"
#include "support/PaintedFaces.h"
#include "widgets/kx/layers/Overlay.h"

#include <gmock/gmock.h>

namespace quarvel::test
{
namespace
{
struct ArrangerControls : Arranger
{
    bool isEnabled (const juce::String& tooltip) { return findByTooltip (editor, tooltip)->isEnabled(); }

    /** Plays for a part of a bar, and gives the level at its end. */
    float levelAfter (double bars)
    {
        // Reading just the last sample keeps a jump or fade earlier in the run out of the result.
        // Two calls with 0.2 and 0.1 end 0.3 bars after the first began.
        const auto audio = rig.run (juce::roundToInt (bars * samplesPerBar)).audio;
        return audio.getSample (0, audio.getNumSamples() - 1);
    }

    bool showsPosition (const juce::String& start)
    {
        // The text shows bar and beat counted from 1. Comparing its beginning lets a test leave
        // out the finest part.
        return waitUntil ([&] { return findFirst<TimelinePlayer> (editor)->getPositionText().startsWith (start); });
    }

    void typeLength (const juce::String& text)
    {
        // Typing alone does not shorten the arrangement; the new length waits in the field until
        // Apply is clicked.
        replaceText (*findFirst<kx::TextField> (editor), text);
        deliverMessages();
    }

    // Counts the stored bars, so a length that is typed but not yet applied does not show here.
    int barCount() const { return readTimeline (context).getBarCount(); }
};

constexpr float tolerance = 0.001f;

TEST_F (ArrangerControls, ShortcutsEditTheSelectionAndEveryEditCanBeUndone)
{
    addLoop (0, 0, bass, 2);
    addSample (1, 8);
    // Undo is off although two clips exist: those added by the fixture leave no step in the
    // history.
    EXPECT_FALSE (isEnabled ("Copy") || isEnabled ("Paste") || isEnabled ("Undo"));

    click (table, at (9, 9));
    EXPECT_TRUE (command ('V')) << "a disabled command still takes its key";
    command ('a');
    command ('X');
    EXPECT_EQ (numClips(), 0u);

    click (table, at (14, 4));
    // A paste keeps the distance between the copied clips. The sample was one bar and eight rows
    // from the loop, so here it would be due at (15, 12); from (3, 1) it lands on (4, 9).
    EXPECT_FALSE (isEnabled ("Paste"));
    click (table, at (3, 1));
    command ('V');
    EXPECT_EQ (lane (1), (Lane { 0, 0, 0, bass, 0, -1, 0, 0 }));
    EXPECT_TRUE (readTimeline (context).getSampleClip (4, 9));

    click (table, at (4, 9));
    pressKey (editor, juce::KeyPress (juce::KeyPress::backspaceKey));
    EXPECT_EQ (numClips(), 1u);

    command ('Z');
    EXPECT_EQ (numClips(), 2u);
    command ('Z', juce::ModifierKeys::shiftModifier);
    EXPECT_EQ (numClips(), 1u);

    settings.set (setting::pageEdited, true);
    // Returning false hands the key on to other components, unlike the disabled Paste above, which
    // keeps it.
    EXPECT_FALSE (editor.keyPressed ({ 'Z', juce::ModifierKeys::commandModifier, 0 }));
}

TEST_F (ArrangerControls, HistoryAndClipboardSurviveARefreshButNotALoad)
{
    addSample (0, 8);
    click (table, at (0, 8));
    command ('X');

    context.modalEvents.publish (ModalTypes::RefreshViews);
    // Whether Paste is enabled depends on the clicked slot too, so an empty one is clicked before
    // each check.
    click (table, at (1, 8));
    EXPECT_TRUE (isEnabled ("Undo") && isEnabled ("Paste"));

    // The state loaded is the one just saved, so the arrangement stays the same and it must be the
    // load itself that clears history and clipboard.
    rig.restoreState (rig.saveState());
    click (table, at (1, 8));
    EXPECT_FALSE (isEnabled ("Undo") || isEnabled ("Paste"));
}

TEST_F (ArrangerControls, TheStatusFollowsEveryChange)
{
    addLoop (0, 0, bass, 1);
    settings.set (setting::bpm, 110.0);
    EXPECT_EQ (table.getStatus().message, "BPM Mismatch");

    addLoop (0, 1, keys, 1);
    // Both clips lie in bar 0, so different tempos would sound together. Moving keys to bar 1
    // below puts them one after the other, which gives a different status.
    context.boxes.setProperty (keys, boxKey::bpm, 125);
    EXPECT_EQ (table.getStatus().message, "BPM Conflict: Overlapping Tempos");
    rig.saveSnapshots ("arranger-conflict");

    drag (table, at (0, 1), at (1, 1));
    EXPECT_EQ (table.getStatus().message, "Multiple Tempos Detected in Timeline");
    rig.saveSnapshots ("arranger-tempos");
}

TEST_F (ArrangerControls, AClipsErrorAndTheArrangementsStatusAreBothShown)
{
    const auto tinted = [this] (juce::Point<int> point, kx::ColourRole role)
    {
        // The expected tint is the role's colour at alpha 26 of 255, about a tenth, over the panel
        // colour. The cast selects the withAlpha overload for whole numbers; the one for floats
        // takes 0 to 1.
        const auto expected = kx::themeColour (kx::ColourRole::panel)
                                  .overlaidWith (kx::themeColour (role).withAlpha (static_cast<juce::uint8> (26)));
        const auto shown = colourAt (editor, point);
        // The differences of the three channels may add up to 6, which leaves room for rounding
        // when colours are blended.
        return std::abs (shown.getRed() - expected.getRed()) + std::abs (shown.getGreen() - expected.getGreen())
                   + std::abs (shown.getBlue() - expected.getBlue())
               <= 6;
    };

    click (table, at (3, 3));
    command ('a');
    EXPECT_TRUE (table.getSelection().isEmpty() && table.getSelection().focus()) << "Select All without clips";

    addLoop (0, 0, bass, 1);
    addLoop (0, 1, keys, 1);
    context.boxes.setProperty (keys, boxKey::bpm, 125);
    // Box 50 gives this clip an error of its own, apart from the tempo conflict in bar 0.
    addLoop (2, 2, 50, 1);
    click (table, at (2, 2));
    ASSERT_TRUE (test::found (table.getSelection().focus(), "no slot has the focus")->hasError());

    // Fixed points of the editor, one in each message's strip; a change to the layout has to move
    // them too.
    EXPECT_TRUE (tinted ({ 355, 7 }, kx::ColourRole::warning)) << "the clip's error";
    EXPECT_TRUE (tinted ({ 364, 30 }, kx::ColourRole::error)) << "the arrangement's conflict";
    rig.saveSnapshots ("arranger-clip-error-and-conflict");
}

TEST_F (ArrangerControls, SoloAndMuteAreHeardAtOnce)
{
    addLoop (0, 0, bass, 4);
    addLoop (0, 1, keys, 4);
    clickTooltip (editor, "Start");
    EXPECT_NEAR (levelAfter (0.2), bassLevel + keysLevel, tolerance);

    clickTooltip (editor, "Mute group 1");
    EXPECT_NEAR (levelAfter (0.1), keysLevel, tolerance);

    clickTooltip (editor, "Solo group 1");
    // The setting counts groups from 0, so this is the mute of group 1. Solo has to clear it, or
    // the group would stay silent.
    EXPECT_FALSE (settings.get (setting::muteGroup[0]));
    EXPECT_NEAR (levelAfter (0.1), bassLevel, tolerance);
}

TEST_F (ArrangerControls, AMuteSetBeforeTheHostStartsIsHeardAndTheHostLocksTheTransport)
{
    addLoop (0, 0, bass, 4);
    addSample (0, 8);
    // Set before any audio is rendered, so the mute has to be in force from the first block and
    // not just after a change during playback.
    clickTooltip (editor, "Mute Sample track 1");

    rig.playHead.playing = true;
    EXPECT_NEAR (levelAfter (0.3), bassLevel, tolerance);
    EXPECT_TRUE (waitUntil ([&] { return ! isEnabled ("Start") && ! isEnabled ("Stop"); }));

    clickTooltip (editor, "Solo group 2");
    // Bass belongs to group 1 and falls silent under the other group's solo; the sample track is
    // still muted.
    EXPECT_NEAR (levelAfter (0.1), 0.0f, tolerance);
}

TEST_F (ArrangerControls, PlaybackLoopsBetweenTheMarkersAndResumesWhereItPaused)
{
    addLoop (2, 0, bass, 1);
    addLoop (3, 1, keys, 2);
    // A click at offset 5 of a number cell sets the start marker and one at 25 the end marker. The
    // loop covers bars 2 and 3, two bars in all.
    click (table, at (2, canvas::numberLane, 5).withX (12));
    click (table, at (3, canvas::numberLane, 25).withX (12));
    clickTooltip (editor, "Toggle Looping");

    clickTooltip (editor, "Start");
    EXPECT_NEAR (levelAfter (0.4), bassLevel, tolerance);
    EXPECT_NEAR (levelAfter (1.0), keysLevel, tolerance);

    clickTooltip (editor, "Pause");
    EXPECT_NEAR (levelAfter (1.0), 0.0f, tolerance);
    // 0.4 and 1.0 bars from the start of bar 2 lead to 3.4, shown as bar 4, beat 2. The whole bar
    // rendered while paused must not move it.
    EXPECT_TRUE (showsPosition ("4:2:"));

    clickTooltip (editor, "Start");
    EXPECT_NEAR (levelAfter (0.3), keysLevel, tolerance);
    // 1.4 + 0.3 + 0.5 makes 2.2 bars, past the loop's length of 2, so playback is 0.2 into bar 2
    // again.
    EXPECT_NEAR (levelAfter (0.5), bassLevel, tolerance) << "back at the start marker";

    // Without a jump, the next 0.1 bars would still be bass; keys can be heard only if this click
    // moves the playhead.
    click (table, at (3, canvas::numberLane));
    EXPECT_NEAR (levelAfter (0.1), keysLevel, tolerance);

    clickTooltip (editor, "Stop");
    EXPECT_TRUE (showsPosition ("3:1:00"));
}

TEST_F (ArrangerControls, ThePositionCountsBarsOfThreeInThreeFourTime)
{
    rig.playHead.numerator = 3;
    settings.set (setting::timeSigNumerator, 3);
    clickTooltip (editor, "Start");
    // samplesPerBar is a bar of four beats, so 7/8 of it is 3.5 beats: one full bar of three and
    // half a beat of the second.
    rig.run (samplesPerBar * 7 / 8);
    EXPECT_TRUE (showsPosition ("2:1:"));
}

TEST_F (ArrangerControls, ThePositionIsReadOnASegmentDisplay)
{
    auto& player = *findFirst<TimelinePlayer> (editor);
    clickTooltip (editor, "Start");
    rig.run (samplesPerBar * 3 / 2);
    ASSERT_TRUE (showsPosition ("2:3:"));

    // ElementsAre with one name also fails if any part of the player is painted in a second
    // typeface.
    EXPECT_THAT (facesPaintedBy (player), testing::ElementsAre (getFont (Face::segmentDisplay).getTypefaceName()));
    rig.saveSnapshots ("arranger-position");
    saveSnapshot (player, "arranger-position-strip", 4.0f);
}

TEST_F (ArrangerControls, ShorteningOverAClipAsksFirstAndCanBeUndone)
{
    setLength (64);
    addSample (40, 8);
    // Index 32 is beyond the last bar, 31, of the shortened arrangement, so applying the new
    // length has to switch this marker off.
    settings.set (setting::timelineStart, 32);
    settings.set (setting::timelineStartActive, true);

    typeLength ("32");
    rig.saveSnapshots ("arranger-apply");
    clickText (editor, "Apply");
    // The message counts from 1: 33 is the first bar to go, and 41 is the bar at index 40 that
    // holds the sample.
    ASSERT_EQ (rig.alertMessage(), "Reducing timeline to 32 bars will remove data in bars 33...41. Continue?");
    clickText (rig.window(), "Cancel");
    EXPECT_EQ (barCount(), 64);

    // Cancel leaves the typed 32 in the field, so Apply can ask again without new typing.
    clickText (editor, "Apply");
    clickText (rig.window(), "Apply");
    EXPECT_EQ (barCount(), 32);
    EXPECT_FALSE (settings.get (setting::timelineStartActive));

    clickTooltip (editor, "Undo");
    EXPECT_EQ (findFirst<kx::TextField> (editor)->getText(), "64");
    EXPECT_EQ (numClips(), 1u);
}

TEST_F (ArrangerControls, GrowingAppliesAtOnceEvenPastALongLoopAtTheEnd)
{
    context.boxes.setProperty (bass, boxKey::length, 8);
    addLoop (15, 0, bass, 1);

    clickTooltip (editor, "Decrease bars");
    EXPECT_EQ (barCount(), 16);

    clickTooltip (editor, "Increase bars");
    EXPECT_EQ (barCount(), 17);
    // The clip keeps its one bar, although its box is 8 long and bars 15 and 16 now offer room for
    // two.
    EXPECT_EQ (readTimeline (context).getLoopClipLength (15, 0), 1);
}

TEST_F (ArrangerControls, ARightClickOnASampleOpensItsKnobs)
{
    addSample (7, 11);
    click (table, at (7, 11));
    EXPECT_EQ (rig.find<EditSampleContent>(), nullptr);

    rightClick (table, at (7, 11));
    // The popup lives in the overlay, so the knobs are looked for there.
    const auto knobs = findAll<kx::Knob> (*found (kx::WidgetOverlay::findFor (editor), "no overlay"));
    ASSERT_EQ (knobs.size(), 2u);
    const auto pointer = editor.getLocalPoint (&table, at (7, 11));
    EXPECT_EQ (rig.find<EditSampleContent>()->getBounds(), juce::Rectangle (pointer.x + 450, pointer.y, 153, 69));

    // Dragging 40 pixels down must lower the value. By how much is left open, so the check below
    // compares the stored clip with what the knob now holds.
    drag (*knobs[0], { 30, 32 }, { 30, 72 });
    knobs[1]->setValue (3000, true);
    // The knob's 3000 is stored as 0.3, and its text starts with 8 because the clip is in the bar
    // with index 7.
    EXPECT_EQ (knobs[1]->getValueText(), "8:1:200");
    EXPECT_LT (knobs[0]->getValue(), 100);
    EXPECT_EQ (readTimeline (context).getSampleClip (7, 11), (SampleClip { hit, knobs[0]->getValue(), 0.3 }));
    rig.saveSnapshots ("arranger-knobs");

    click (rig.window(), juce::Point (50, 600));
    EXPECT_FALSE (table.getSelection().focus());
}
} // namespace
} // namespace quarvel::test
