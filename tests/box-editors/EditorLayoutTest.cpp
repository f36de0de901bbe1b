/*
 * Opens beat, sample and loop boxes in the real window and checks where their controls, labels,
 * lists and painted details come to stand. Places are converted from a control's own coordinates
 * into those of the shown editor, while painted things such as the position figures, the panel's
 * frame and a caption are judged from rendered pixels. The sample goes into box 2 and the loop
 * into box 1, so one test can open both in turn. A waveform completes in its own time and has to
 * be waited for before it is painted or compared.
 */
#include "assets/Fonts.h"
#include "box-editors/audio/AudioEditorRig.h"
#include "box-editors/beat/BeatBoxEditor.h"
#include "support/PaintedFaces.h"

namespace quarvel::test
{
namespace
{
using testing::ElementsAre;

/** The kind editors in the real window, measured where the user sees them. */
struct EditorLayoutTest : testing::Test, AudioEditorRig
{
    juce::Rectangle<int> placeOf (juce::Component& control) { return placeIn (*shown(), control); }

    // getLocalArea accounts for the parents in between, so a control nested in several panels
    // still gets coordinates counted from the view's top left corner.
    static juce::Rectangle<int> placeIn (juce::Component& view, juce::Component& control)
    {
        return view.getLocalArea (&control, control.getLocalBounds());
    }

    // The extra keys are pasted in just before the closing brace, so a non-empty string has to
    // begin with a comma.
    void openLoop (const juce::String& keys = {})
    {
        // Eight seconds at 120 BPM are 16 beats, which agrees with the length of 4 bars in the
        // record.
        const auto file = writeAudio (home().getChildFile ("Bass 120 BPM.wav"), sine (220.0, 8.0));
        open (1, R"({"type": 6, "vol": 100, "bpm": 120, "obpm": 120, "length": 4, "filePath": )"
                     + juce::JSON::toString (file.getFullPathName()) + keys + "}");
    }

    void openSample (const juce::String& keys = {}) { open (2, sampleBoxOf ("tone.wav", 1000.0, 1.0, keys)); }

    /** The rows of an area in which something brighter than the ground is drawn. */
    static juce::Range<int> inkedRows (const juce::Image& image, juce::Rectangle<int> area)
    {
        // Stays empty at 0 if no pixel passes the threshold; the caller's centre then comes out as
        // 0 and misses the expected 52.
        juce::Range<int> rows;

        // The first inked pixel has to set the range outright, because a union with the initial
        // empty range would pull its start up to row 0.
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                if (image.getPixelAt (x, y).getBrightness() > 0.4f)
                    rows = rows.isEmpty() ? juce::Range (y, y + 1) : rows.getUnionWith (y);

        return rows;
    }
};

TEST_F (EditorLayoutTest, TheBeatEditorsSecondRowPositionAndTrackPanelStandWhereTheyAreDrawn)
{
    open (3, R"({"type": 2, "group": 1, "data": {"s": 16, "g": [
        {"n": 36, "d": [100]}, {"n": 38, "d": []}, {"n": 42, "d": []}]}})");
    auto& editor = *shown<BeatBoxEditor>();
    auto& grid = *findFirst<StepGrid> (editor);
    // The track panel belongs to a selected track, so this click has to come before its controls
    // are looked up by tooltip below.
    click (grid, grid.getCellBounds ({ 1, StepGrid::Column::select }).getCentre().toInt());

    for (const auto* tooltip : { "Play/stop beat", "Steps", "Velocity [%]", "Quantization" })
        EXPECT_EQ (placeOf (*findByTooltip (editor, tooltip)).getY(), 40) << tooltip;

    // The panel opens below three tracks of 12 pixels, 8 pixels under the grid at 82.
    constexpr int panelTop = 82 + 3 * 12 + 8;

    // With panelTop at 82 + 36 + 8 = 126, these four controls are expected at y = 161.
    for (const auto* tooltip : { "Track velocity", "Velocity humanization", "Time humanization", "Track Name" })
        EXPECT_EQ (placeOf (*findByTooltip (editor, tooltip)).getY(), panelTop + 35) << tooltip;

    const auto picture = render (editor);
    // The scanned rows, 37 to 78, reach past the text's own 42 to 61 on both sides, so figures
    // that slip up or down are measured rather than cut off.
    const auto position = inkedRows (picture, { 40, 37, 40, 42 });
    // JUCE 7 and 8 centre a line by different metrics, which puts the figures up to 2 pixels apart.
    EXPECT_NEAR ((position.getStart() + position.getEnd()) / 2.0, 52.0, 2.0) << "centred in (33, 42, 50, 20)";

    // The frame's outline runs along y = top + 1 and top + 62, two pixels thick.
    const auto frameAt = [&] (int y) { return picture.getPixelAt (200, panelTop + y) == juce::Colours::black; };
    // Two pixels centred on 1 fill rows 0 and 1, and those centred on 62 fill rows 61 and 62. Rows
    // 2 and 63 must not be black, which catches a line that is too thick or shifted down.
    EXPECT_THAT (std::vector ({ frameAt (0), frameAt (1), frameAt (2), frameAt (61), frameAt (62), frameAt (63) }),
                 ElementsAre (true, true, false, true, true, false));

    saveSnapshots ("beat-editor-track");
}

TEST_F (EditorLayoutTest, TheFormsLabelsHaveTheirOwnWidthsAndTheCheckboxesTheirRows)
{
    struct Label
    {
        const char* text;
        juce::Rectangle<int> bounds;
    };

    // The form is looked up within each call, so the same lambda serves the sample's form and
    // later the loop's. Rectangles are compared as text to make a failure readable.
    const auto expectLabels = [this] (std::initializer_list<Label> labels)
    {
        auto& form = *find<BoxForm>();

        for (const auto& label : labels)
            EXPECT_EQ (shown()->getLocalArea (&form, form.getLabelBounds (label.text)).toString(),
                       label.bounds.toString())
                << label.text;
    };

    openSample();
    // The left column's labels stand on a pitch of 28 pixels from 235, two pixels above the rows
    // that the checkboxes below are reckoned from. "Key:" opens the right column at x = 272, level
    // with "Outputs:".
    expectLabels ({
        { "Name:", { 15, 235, 70, 25 } },
        { "Icon:", { 15, 263, 100, 25 } },
        { "Outputs:", { 15, 319, 100, 25 } },
        { "Instr. type:", { 15, 347, 100, 25 } },
        { "Choke samples:", { 15, 375, 90, 25 } },
        { "Key:", { 272, 319, 110, 25 } },
    });

    auto& velocity = *findByText (editor(), "Enable Velocity");
    // Rows begin at 237, so row 6 is at 405 and this checkbox, 5 pixels lower, at 410. The second
    // one is measured from the first one's bottom, whatever its height.
    EXPECT_EQ (placeOf (velocity).getY(), 237 + 6 * 28 + 5);
    EXPECT_EQ (placeOf (*findByText (editor(), "Stop on Note Off")).getY(), placeOf (velocity).getBottom() + 4);
    snapshotWhenDrawn ("box-sample-layout");

    openLoop();
    // The same text can have another width here: "Name:" takes 100 pixels, against 70 in the
    // sample's form.
    expectLabels ({
        { "Name:", { 15, 235, 100, 25 } },
        { "Color:", { 15, 291, 100, 25 } },
        { "Original Tempo:", { 15, 375, 120, 25 } },
        { "Group No:", { 272, 347, 110, 25 } },
        { "Duration [bars]:", { 272, 375, 110, 25 } },
    });
    // The loop's checkbox stands right on row 6, at 405, without the sample's extra 5 pixels.
    EXPECT_EQ (placeOf (*findByText (editor(), "Loop")).getY(), 237 + 6 * 28);
    snapshotWhenDrawn ("box-loop-layout");
}

// A list may open wider than its select, up to a width of its own, and is as tall as any other list.
TEST_F (EditorLayoutTest, EachListOpensAsWideAsItsEntriesNeedUpToItsOwnWidth)
{
    // The height has to match exactly, while maxWidth is only an upper limit; the lower one is the
    // width of the select itself.
    struct List
    {
        const char* tooltip;
        int maxWidth, height;
    };

    openLoop (R"(, "key": 76)");

    for (const auto& list : { List { "Key / Scale", 260, 150 }, List { "Audio output channels", 160, 150 },
                              List { "Loop duration", 160, 150 }, List { "Instrument type", 200, 200 } })
    {
        auto& select = *findByTooltip (editor(), list.tooltip);
        click (select);
        // An opened list may be of either type, so both are accepted. The search covers the whole
        // window, so it does not depend on the list being a child of the editor.
        auto popup = findFirst<juce::Component> (window(),
                                                 [] (auto& component)
                                                 {
                                                     return dynamic_cast<kx::ListScrollable*> (&component) != nullptr
                                                            || dynamic_cast<kx::ListFilter*> (&component) != nullptr;
                                                 });
        ASSERT_NE (popup, nullptr) << list.tooltip;

        EXPECT_EQ (popup->getHeight(), list.height) << list.tooltip;
        EXPECT_GE (popup->getWidth(), select.getWidth()) << list.tooltip;
        EXPECT_LE (popup->getWidth(), list.maxWidth) << list.tooltip;

        // Of the four lists only "Key / Scale" has this limit, so the snapshot is taken in the
        // first pass alone.
        if (list.maxWidth == 260)
            saveSnapshots ("box-loop-key-list");

        // A click near the window's bottom edge closes the list. It has to be gone before the next
        // pass, whose search takes the first list it meets.
        click (window(), juce::Point (window().getWidth() / 2, window().getHeight() - 5));
        ASSERT_FALSE (popup->isShowing()) << list.tooltip;
    }
}

TEST_F (EditorLayoutTest, ASelectsCaptionEndsTwoGapsBeforeItsArrow)
{
    // This caption would fit if it could reach to one gap before the arrow.
    openSample (R"(, "key": 36)");
    auto& select = *findByTooltip (editor(), "Key / Scale");
    // The measurement below means something only for this caption, so another text ends the test
    // here.
    ASSERT_EQ (textOf (select), "Bbm");

    const auto& style = kx::activeTheme().selectStyles[kx::SelectVariant::Default][kx::DropDownState::normal];
    // For a width of 60, a right padding of 4, an arrow of 8 and gaps of 3, the arrow would begin
    // at 48 and the caption would have to end by 42.
    const auto arrowX =
        static_cast<int> (static_cast<float> (select.getWidth()) - style.paddingRight - style.indicatorSize);
    const auto captionEnd = static_cast<float> (arrowX) - 2.0f * style.indicatorGap;

    // The ink of the shortened caption, against the ground left of it.
    const auto picture = render (select);
    int lastInked = 0;

    // Each pixel is compared with the one at x = 3 in its own row, so shading that changes from
    // row to row is not taken for ink. Stopping before arrowX keeps the arrow itself out.
    for (int y = 4; y < select.getHeight() - 4; ++y)
        for (int x = static_cast<int> (style.paddingLeft); x < arrowX; ++x)
            if (std::abs (picture.getPixelAt (x, y).getBrightness() - picture.getPixelAt (3, y).getBrightness())
                > 0.15f)
                lastInked = std::max (lastInked, x);

    // Without this check, a select that draws no caption at all would pass the next one.
    EXPECT_GT (lastInked, 0);
    EXPECT_LE (static_cast<float> (lastInked), captionEnd);
    saveSnapshot (select, "box-key-select", 4.0f);
}

TEST_F (EditorLayoutTest, TheWaveformsTimesAreFiguresOfTheSegmentDisplay)
{
    openSample();
    auto& waveform = *find<WaveformView>();
    ASSERT_TRUE (waitUntil ([&] { return waveform.isComplete(); }));

    // A list of exactly one face also proves that no other font is used anywhere in the waveform.
    EXPECT_THAT (facesPaintedBy (waveform), ElementsAre (getFont (Face::segmentDisplay).getTypefaceName()));
    saveSnapshot (waveform, "box-sample-times", 3.0f);

    openLoop();
    // The view is looked up again because `waveform` refers to the one in the sample's editor.
    ASSERT_TRUE (waitUntil ([&] { return find<WaveformView>()->isComplete(); }));
    EXPECT_THAT (facesPaintedBy (*find<WaveformView>()),
                 ElementsAre (getFont (Face::segmentDisplay).getTypefaceName()));
    saveSnapshot (*find<WaveformView>(), "box-loop-times", 3.0f);
}
} // namespace
} // namespace quarvel::test
