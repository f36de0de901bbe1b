#pragma once

#include "box-editors/BoxEditorRig.h"
#include "box-editors/audio/AudioBoxEditor.h"

namespace quarvel::test
{

/** Works the sample and loop editors in the real window. */
struct AudioEditorRig : BoxEditorRig
{
    AudioBoxEditor& editor() { return *shown<AudioBoxEditor>(); }
    kx::Knob& knob (const juce::String& label) { return *findByText<kx::Knob> (editor(), label); }
    bool canApply() { return findByText (editor(), "Apply")->isEnabled(); }

    /** In the order of the form, after the path: the name, then the choke list or the tempo. */
    juce::TextEditor& field (size_t index) { return *findAll<juce::TextEditor> (editor()).at (index + 1); }

    void type (size_t fieldIndex, const juce::String& text)
    {
        replaceText (field (fieldIndex), text);
        deliverMessages();
    }

    void flip (const juce::String& label) { click (knob (label), juce::Point (8, 6)); }

    /** Drags a knob to a value that its pointer can stand on. */
    void turn (const juce::String& label, int value)
    {
        auto& target = knob (label);
        const auto& range = target.getOptions().range;
        const auto from = target.getLocalBounds().getCentre();
        drag (target, from, from.translated (range.positionFor (value) - range.positionFor (target.getValue()), 0));
    }

    void choose (const juce::String& tooltip, const juce::String& item)
    {
        clickTooltip (editor(), tooltip);
        auto& list = *find<kx::ListScrollable>();
        auto& row = *findByText (list, item);

        for (int turns = 0; turns < 500; ++turns)
        {
            const auto centre = list.getLocalPoint (&row, row.getLocalBounds().getCentre());

            if (list.getLocalBounds().reduced (6).contains (centre))
                break;

            turnWheel (list, centre.y < list.getHeight() / 2 ? 0.2f : -0.2f);
        }

        click (row);
    }

    /** Presses the Open button, with these files as the user's choice. */
    void openFiles (const juce::String& tooltip, const juce::Array<juce::File>& files)
    {
        editor().chooseFiles = [this, files] (int id, OpenCallback onOpened)
        { tools.openFiles (id, editor().kind, files, std::move (onOpened)); };

        clickTooltip (editor(), tooltip);
        waitForLoader();
    }

    void openFolder (const juce::String& tooltip, const juce::File& folder)
    {
        editor().chooseFolder = [this, folder] (int id, OpenCallback onOpened)
        { tools.openDirectory (id, editor().kind, folder, std::move (onOpened)); };

        clickTooltip (editor(), tooltip);
        waitForLoader();
    }

    /** Presses Save metadata, then opens the file afresh into an empty box. */
    Box saveMetadataAndReopen (int emptyId)
    {
        const auto file = context.fileOf (box (editor().getBoxId()));
        clickTooltip (editor(), "Save metadata to audio file");
        EXPECT_EQ (alertMessage(), "");

        tools.openFiles (emptyId, editor().kind, { file }, {});
        waitForLoader();
        return box (emptyId);
    }

    void waitForLoader()
    {
        ASSERT_TRUE (waitUntil ([this] { return ! processor.sampleLoader.isBusy() && ! isSpinnerShown(); }));
    }

    void snapshotWhenDrawn (const juce::String& name)
    {
        ASSERT_TRUE (waitUntil ([this] { return find<WaveformView>()->isComplete(); }));
        saveSnapshots (name);
    }

    bool isPlaying (int id) const { return processor.samplePlayer.isBoxPlaying (id); }
    double secondsOf (int id) const { return processor.samplePlayer.getBoxDuration (id); }

    SampleTools tools { processor.sampleLoader };
};

} // namespace quarvel::test
