/*
 * Drives the beat dialogs as a user would: modal events open them, clicks and list choices change
 * them, and the notes that the processor sends or the beat that BeatLoaded carries show the
 * result. The fixture listens to the modal events and keeps the last imported beat, so that a test
 * can compare it with what was heard. The last test starts this executable a second time, where a
 * further test registers itself, so that a saved beat has to be found by a process that never held
 * it.
 */
#include "dialogs/beats/ModalsOld.h"

#include "support/BeatViews.h"
#include "support/Deadline.h"
#include "support/TestWindow.h"

#include <gmock/gmock.h>

namespace quarvel::test
{
namespace
{
using testing::ElementsAre;

struct BeatDialogs : testing::Test, Rig
{
    BeatDialogs()
    {
        settings.set (setting::bpm, 120.0);
        // addChildComponent does not make the layer visible, so it stays hidden until a dialog
        // opens.
        window.addChildComponent (modals);
    }

    void publish (ModalTypes type, const juce::var& payload = {}) { context.modalEvents.publish (type, payload); }

    // Sets the group before the dialog opens and leaves it open with the preset's row clicked. A
    // test that needs a certain variant still has to click it in list 1.
    void openLoadDialog (int group, const juce::String& preset)
    {
        settings.set (setting::beatGroup, group);
        publish (ModalTypes::OpenLoadBeat);
        clickRow (list (0), preset);
    }

    // The index counts the widgets in the order in which findAll meets them: in the load dialog,
    // list 0 holds presets and list 1 variants. With no such widget on screen, at() throws instead
    // of reading past the end.
    MyScrollableList& list (size_t index) { return *findAll<MyScrollableList> (modals).at (index); }
    MyScrollableCombo& combo (size_t index) { return *findAll<MyScrollableCombo> (modals).at (index); }
    juce::TextEditor& variantField() { return *findAll<juce::TextEditor> (modals).at (1); }
    bool isDisabled (const juce::String& text) { return findByText<MyButtonBase> (modals, text)->isDisabled(); }

    NoteRouter& router = processor.beats.noteRouter;
    // Declared before the subscription that writes to it, and therefore destroyed after it.
    juce::var imported;
    Subscription imports = context.modalEvents.subscribe (
        [this] (ModalTypes type, const juce::var& payload)
        {
            if (type == ModalTypes::BeatLoaded)
                imported = payload;
        });

    // The window comes before the modals, so they are destroyed first and can still leave their
    // parent.
    TestWindow window { 1077, 687 };
    ModalsOld modals { processor };
};

TEST_F (BeatDialogs, TheLayerIsVisibleExactlyWhileAModalIs)
{
    // With no dialog open, none of these may show the layer, which the single close at the end
    // would then not explain.
    for (const auto stray : { ModalTypes::ConversionDone, ModalTypes::CloseModal, ModalTypes::BeatModalClosed })
        publish (stray);

    publish (ModalTypes::ExportLoop, "first");
    publish (ModalTypes::ExportLoop, juce::JSON::toString (settings.get (setting::lastBeat)));
    ASSERT_TRUE (modals.isVisible());
    // The first payload does not begin with a brace, so this proves that the second export
    // replaced it.
    EXPECT_TRUE (findFirst<juce::CodeEditorComponent> (modals)->getDocument().getAllContent().startsWith ("{"));
    window.saveSnapshots ("export-modal");

    publish (ModalTypes::OpenLoadBeat);
    clickText (*findFirst<LoadBeatModal> (modals), "Close");
    // The load dialog lay over the export dialog, which is still open and keeps the layer visible.
    EXPECT_TRUE (modals.isVisible());

    // One click is enough although two exports were published, as they share one dialog.
    clickText (modals, "Close");
    EXPECT_FALSE (modals.isVisible());
}

TEST_F (BeatDialogs, ImportNeedsAVariantAndKeepsTheBoxsGroup)
{
    settings.set (setting::beatGroup, 3);
    publish (ModalTypes::OpenLoadBeat);
    // Nothing is chosen yet, so Import has to leave the dialog open.
    clickText (modals, "Import");
    EXPECT_TRUE (modals.isVisible());
    EXPECT_TRUE (isDisabled ("Play"));

    clickRow (list (0), "Hi-Hat");
    clickText (modals, "Import");
    EXPECT_FALSE (modals.isVisible());
    EXPECT_THAT (trackNotes (imported), ElementsAre (42, 36, 35));
    EXPECT_EQ (settings.get (setting::beatGroup), 3);
}

TEST_F (BeatDialogs, WhatIsImportedIsWhatWasAuditioned)
{
    auto mapIds = settings.get (setting::groupKeyMaps);
    // Index 1 is group 2. Its new key map turns the preset's 42, 36, 35 into 40, 36, 37, so a
    // mapped note can be told from a plain one.
    mapIds.getArray()->set (1, settings.get (setting::keyMaps).getArray()->getLast()["id"]);
    settings.set (setting::groupKeyMaps, mapIds);

    // Plays the beat for one block, imports it and compares the two. The notes are returned as
    // well, because equality alone would not show whether the right map was used.
    const auto auditionAndImport = [this] (int channel)
    {
        clickText (modals, "Play");
        const auto heard = notesOn (run (512), channel);
        clickText (modals, "Import");
        EXPECT_EQ (trackNotes (imported), heard);
        return heard;
    };

    openLoadDialog (2, "Hi-Hat");
    EXPECT_THAT (auditionAndImport (5), ElementsAre (40, 36, 37));

    openLoadDialog (2, "Hi-Hat");
    // The table is on when the dialog opens, so this click switches it off and the preset's own
    // notes return.
    clickText (modals, "Use Translation Table");
    EXPECT_THAT (auditionAndImport (5), ElementsAre (42, 36, 35));

    openLoadDialog (2, "Hi-Hat");
    choose (combo (1), "1 - General Midi");
    EXPECT_TRUE (isDisabled ("Use Translation Table"));
    clickText (modals, "Groups");
    using testing::AnyOf;
    // With Groups, a note may become any instrument of its family, so the exact one is not fixed:
    // 42, 44 and 46 are the General MIDI hi-hats, 35 and 36 the bass drums. They sound on channel
    // 4 even though the group is 2.
    EXPECT_THAT (auditionAndImport (4), ElementsAre (AnyOf (42, 44, 46), AnyOf (35, 36), AnyOf (35, 36)));

    openLoadDialog (1, "Hi-Hat");
    // Random notes cannot be named in advance, so just the comparison inside the helper counts
    // here.
    clickText (modals, "Random");
    auditionAndImport (4);

    router.start();
    EXPECT_THAT (notesOn (run (512), 4), ElementsAre (42, 36, 35)) << "the maps end with the dialog";
}

TEST_F (BeatDialogs, TheAuditionRestartsAtTheChosenTempoButNotAfterClosing)
{
    processor.beatLibrary.addPreset (
        parseJson (R"({"y": "A", "t": "30", "g": ["2411111111", "2610101010", "2A55555555"]})"));

    openLoadDialog (1, "A");
    clickText (modals, "Play");
    EXPECT_GE (run (512).firstSound(), 0);

    clickText (modals, "Preset");
    clickText (modals, "1/2x");
    // A new tempo restarts the audition after a pause, so the router has to be waited for before
    // any audio is run.
    ASSERT_TRUE (waitUntil ([this] { return router.isPlaying(); }));
    run (48000);
    // Half the preset's 30 BPM is 15. A quarter then lasts 60 / 15 = 4 seconds and a sixteenth
    // one, which is the 48000 samples just run.
    EXPECT_NEAR (router.getPosition(), 1.0, 1.0e-6) << "a sixteenth lasts one second at 15 BPM";
    window.saveSnapshots ("load-beat");

    // This asks for another restart, and the dialog closes while that is still pending. The 300 ms
    // below give a restart that was not cancelled the time to happen.
    clickText (modals, "2x");
    clickText (modals, "Close");

    bool pauseIsOver = false;
    juce::Timer::callAfterDelay (300, [&] { pauseIsOver = true; });
    ASSERT_TRUE (waitUntil ([&] { return pauseIsOver; }));
    EXPECT_FALSE (router.isPlaying());
}

TEST_F (BeatDialogs, SaveProposesAFreeVariantThatLoadThenOffers)
{
    const auto beat = parseJson (R"({"y": "Pop 1", "b": "Verse 01", "g": [{"n": 56, "d": [100]}]})");
    // A beat cannot be saved into all collections at once, so the dialog has to fall back to
    // Default.
    processor.beatLibrary.setLastCollectionId (BeatLibrary::allCollections);
    publish (ModalTypes::OpenSaveBeat, beat);
    EXPECT_EQ (combo (0).getCaption(), "Default");
    EXPECT_EQ (variantField().getText(), "Verse 03");
    window.saveSnapshots ("save-beat");

    // Save is clicked before the field's change has been delivered, so the click itself has to
    // notice that the name is taken.
    replaceText (variantField(), "Verse 02");
    clickText (modals, "Save");
    deliverMessages();
    EXPECT_TRUE (modals.isVisible());
    EXPECT_TRUE (isDisabled ("Save"));

    choose (combo (0), "User");
    // The proposal belongs to the collection: Verse 01 is still free in User, while Default goes
    // on to Verse 03.
    EXPECT_EQ (variantField().getText(), "Verse 01");
    choose (combo (0), "Default");
    clickText (modals, "Save");
    EXPECT_FALSE (modals.isVisible());

    openLoadDialog (1, "Pop 1");
    clickRow (list (1), "Verse 03");
    clickText (modals, "Import");
    EXPECT_THAT (trackNotes (imported), ElementsAre (56));

    publish (ModalTypes::OpenLoadBeat);
    EXPECT_EQ (list (1).list.getSelectedText(), "Verse 03") << "the dialog returns to the last choice";
    clickText (modals, "Close");

    // Without a beat in the payload there is nothing to save.
    publish (ModalTypes::OpenSaveBeat);
    EXPECT_TRUE (isDisabled ("Save"));
}

// The environment variable that takes the home folder to the second process. That it is set at all
// is also what makes that process register its test.
constexpr auto parentHome = "QUARVEL_PARENT_HOME";

TEST_F (BeatDialogs, ASavedBeatIsOfferedInANewProcess)
{
    publish (ModalTypes::OpenSaveBeat, parseJson (R"({"y": "Kept", "b": "Take", "g": [{"n": 56, "d": [100]}]})"));
    clickText (modals, "Save");
    ASSERT_FALSE (modals.isVisible());

    // The other process sees this home, and this display, and nothing else of this one.
    juce::ChildProcess other;
    setenv (parentHome, home().getFullPathName().toRawUTF8(), 1);
    ASSERT_TRUE (other.start ({ juce::File::getSpecialLocation (juce::File::currentExecutableFile).getFullPathName(),
                                "--gtest_filter=BeatDialogsInAnotherProcess.OfferTheSavedBeat" }));
    // The child has its own copy of the environment once it is started, so the variable can go
    // before it finishes.
    unsetenv (parentHome);
    const auto output = outputOf (other, "the other process");
    EXPECT_EQ (other.getExitCode(), 0u) << output;
    // A filter that matches no test can also end with exit code 0, so the output has to show that
    // one ran.
    EXPECT_TRUE (output.contains ("[  PASSED  ] 1 test")) << output;
}

/** Moves to the home of the process that started this one, before the instance reads its files. */
struct ParentHome
{
    // Bases are constructed in the order they are listed. ParentHome stands before BeatDialogs, so
    // HOME is changed before the Rig is built. Without the variable nothing happens.
    ParentHome()
    {
        if (const auto* folder = std::getenv (parentHome))
            setenv ("HOME", folder, 1);
    }
};

/** The other process's half of ASavedBeatIsOfferedInANewProcess. It exists only in that process, so that no other run
    lists it among the tests that did not run. */
struct BeatDialogsInAnotherProcess : ParentHome, BeatDialogs
{
    void TestBody() override
    {
        openLoadDialog (1, "Kept");
        clickRow (list (1), "Take");
        clickText (modals, "Import");
        EXPECT_THAT (trackNotes (imported), ElementsAre (56));
    }
};

// Runs while statics are initialised, before main, which is early enough for GoogleTest to list
// the test. The factory's return type tells it that BeatDialogs is the fixture, although the
// object made is the derived one.
[[maybe_unused]] const auto* const otherHalf =
    std::getenv (parentHome) == nullptr
        ? nullptr
        : testing::RegisterTest ("BeatDialogsInAnotherProcess", "OfferTheSavedBeat", nullptr, nullptr, __FILE__,
                                 __LINE__, []() -> BeatDialogs* { return new BeatDialogsInAnotherProcess; });
} // namespace
} // namespace quarvel::test
