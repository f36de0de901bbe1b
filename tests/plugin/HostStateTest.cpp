/*
 * Saves and restores the project state that a host keeps: an XML element with the settings as
 * attributes and the boxes as JSON in its data attribute. Most tests edit one rig, pass its state
 * to another or back to itself, and compare either single values or the whole saved block. Others
 * feed in damaged or out-of-range text, watch what the host is told, or restore from a second
 * thread.
 */
#include "support/WindowRig.h"

#include <gtest/gtest.h>

#include <thread>

namespace quarvel
{
namespace
{
using test::Rig;

std::unique_ptr<juce::XmlElement> savedXml (Rig& rig)
{
    return juce::parseXML (rig.saveState().toString());
}

// Passes the bytes without a terminating zero, while saveState ends its block with one, so
// restoring has to cope with both. The pointer belongs to text and is valid for this call only.
void restore (Rig& rig, const juce::String& text)
{
    rig.restoreState ({ text.toRawUTF8(), text.getNumBytesAsUTF8() });
}

void editProject (Rig& rig)
{
    rig.settings.set (setting::bpm, 133.5);
    rig.settings.set (setting::fileName, "a.b.qvx");
    rig.settings.set (setting::projectNotes, juce::String::fromUTF8 ("<\"Grüße\" & '𝄞'>\r\n\tsecond line"));
    rig.settings.set (setting::soloSample[3], true);
    rig.setBox (512, R"({ "type": 1, "name": "say \"hi\"", "no": 60 })");
}
} // namespace

TEST (HostState, FreshStateHasDataVersionAndTheProjectProperties)
{
    Rig rig;
    const auto xml = savedXml (rig);

    ASSERT_NE (xml, nullptr);
    EXPECT_EQ (xml->getTagName(), "saveData");
    // Data and version come first, then the 44 project properties at indices 2 to 45, then hasFile
    // at 46.
    EXPECT_EQ (xml->getNumAttributes(), 2 + 44 + 1);

    for (const auto& [index, name] :
         { std::pair { 0, "data" }, { 1, "version" }, { 2, "fileName" }, { 45, "soloSample4" }, { 46, "hasFile" } })
        EXPECT_EQ (xml->getAttributeName (index), name);

    EXPECT_EQ (xml->getStringAttribute ("bpm"), "100.0");
    EXPECT_EQ (xml->getStringAttribute ("latencyCom"), "1");
    EXPECT_EQ (rig.saveState().end()[-1], 0);
}

TEST (HostState, ASecondInstanceSavesWhatItRestored)
{
    Rig first, second;
    editProject (first);
    // Gives the restore an undo step to clear; without it the check of canUndo below would prove
    // nothing.
    second.context.undoHistory.push();

    second.restoreState (first.saveState());

    EXPECT_EQ (second.saveState(), first.saveState());
    EXPECT_EQ (second.context.boxes.pads()->box (512).note, 60);
    EXPECT_EQ (second.settings.get (setting::newProjectName), "a.b");
    EXPECT_FALSE (second.context.undoHistory.canUndo());
    // The id belongs to the instance and not to the project: second was built right after first
    // and keeps its own number.
    EXPECT_EQ (second.settings.get (setting::instanceId), first.settings.get (setting::instanceId) + 1);
}

TEST (HostState, TheViewsOfAnOpenWindowLeaveARestoredProjectAsItIs)
{
    Rig source;
    const auto fresh = source.saveState();
    editProject (source);

    // The arranger takes the solo from a lane that is muted too.
    for (const auto& info : settingsTable())
        if (info.rules.project && info.isNumeric() && ! info.id.toString().startsWith ("mute"))
            source.settings.setVar (info.key, info.key == setting::timelineStart ? 40 : 60);

    const auto edited = source.saveState();
    test::WindowRig rig;

    for (const auto panel : { ModalTypes::OpenTimeline, ModalTypes::OpenBoxEditor, ModalTypes::OpenPageEditor })
    {
        for (const auto* state : { &edited, &fresh })
        {
            rig.send (panel);
            rig.restoreState (*state);
            // Loading goes on after restoreState returns, and a view could still write to the
            // settings until it is done.
            ASSERT_TRUE (test::waitUntil ([&] { return ! rig.processor.startup.isProjectLoading(); }));
            EXPECT_EQ (rig.saveState(), *state);
        }
    }
}

TEST (HostState, GarbageChangesNothing)
{
    Rig rig;
    editProject (rig);
    const auto before = rig.saveState();

    // Several entries are well-formed XML with a usable bpm of 77 and unusable data. The bpm must
    // stay at 133.5 all the same: a state is taken whole or not at all. The 500'000 open brackets
    // would exhaust the stack of a parser that recurses without a limit.
    const juce::String garbage[] {
        "",
        "not xml",
        before.toString().dropLastCharacters (40),
        R"(<saveData bpm="77" data="{ broken"/>)",
        R"(<saveData bpm="77" data='{"pages": [[], []]}'/>)",
        R"(<saveData bpm="77" data=")" + juce::String::repeatedString ("[", 500'000) + R"("/>)",
        R"(<!DOCTYPE a [<!ENTITY b "77">]><saveData bpm="&b;"/>)",
    };

    for (const auto& text : garbage)
    {
        EXPECT_FALSE (rig.processor.loadProjectState (text)) << text.substring (0, 60);
        EXPECT_EQ (rig.saveState(), before);
    }
}

TEST (HostState, ControlCharactersAreSavedAsXmlAllowsAndComeBack)
{
    Rig rig;
    const auto notes = juce::String ("bell \x07, escape \x1b, tab \t, line\r\nend");
    rig.settings.set (setting::projectNotes, notes);
    const auto saved = test::home().getChildFile ("state.xml");
    ASSERT_TRUE (saved.replaceWithText (rig.saveState().toString()));

    juce::ChildProcess xmllint;
    // An outside parser is the judge here, so the test needs xmllint to be installed.
    ASSERT_TRUE (xmllint.start (juce::StringArray { "xmllint", "--noout", saved.getFullPathName() }));
    EXPECT_EQ (xmllint.readAllProcessOutput(), "");
    EXPECT_EQ (xmllint.getExitCode(), 0u);

    Rig second;
    restore (second, saved.loadFileAsString());
    EXPECT_EQ (second.settings.get (setting::projectNotes), notes);

    // As earlier versions wrote them.
    restore (second, R"(<saveData projectNotes="bell &#7;, escape &#27;"/>)");
    // XML 1.0 forbids these two characters even as references, yet states that hold them must
    // still load.
    EXPECT_EQ (second.settings.get (setting::projectNotes), "bell \x07, escape \x1b");
}

TEST (HostState, StoredValuesAreKeptInRange)
{
    Rig rig;
    editProject (rig);

    // Too large or too small a page or timeline position moves to the nearest limit, but a bpm of
    // -1 is dropped and the edited 133.5 stays. Settings that are absent return to their defaults,
    // while the boxes stay because there is no data attribute. The root's name and its child do
    // not matter.
    restore (rig, R"(<other pageNo="99" timelineEnd="1e300" timelineStart="-4" bpm="-1" timeSigNumerator="0"
                            fileName="..\..\x/../evil.qvx"><child/></other>)");

    EXPECT_EQ (rig.settings.get (setting::pageNo), 7);
    EXPECT_EQ (rig.settings.get (setting::timelineEnd), 999);
    EXPECT_EQ (rig.settings.get (setting::timelineStart), 0);
    EXPECT_EQ (rig.settings.get (setting::bpm), 133.5);
    EXPECT_EQ (rig.settings.get (setting::timeSigNumerator), 4);
    EXPECT_EQ (rig.settings.get (setting::fileName), "evil.qvx");
    EXPECT_EQ (rig.settings.get (setting::projectNotes), defaultProjectNotes);
    EXPECT_EQ (rig.context.boxes.box (512).kind(), BoxKind::note);
}

TEST (HostState, HalfASurrogatePairBecomesAReplacementCharacterAndTheRestLoads)
{
    Rig source, rig;
    editProject (source);
    source.setBox (1, R"({ "type": 5, "name": "@ kick" })");
    // Put in after saving, as an escape inside the JSON: the second half of a surrogate pair
    // without its first.
    const auto state = source.saveState().toString().replace ("@", R"(\udd25)");
    ASSERT_TRUE (state.contains (R"(\udd25 kick)"));

    restore (rig, state);

    EXPECT_EQ (rig.context.boxes.box (1).name(), juce::String::charToString (0xfffd) + " kick");
    EXPECT_EQ (rig.context.boxes.pads()->box (512).note, 60);
    EXPECT_EQ (rig.settings.get (setting::bpm), 133.5);
}

TEST (HostState, AMovedProjectWithRelativePathsFindsItsFiles)
{
    Rig rig;
    rig.context.rebaseBoxPaths (test::home().getChildFile ("A"), true);
    rig.setBox (1, R"({ "type": 5 })");
    // An absolute path inside A, which the saved state has to hold relative to A. No audio file is
    // written; only the paths matter.
    rig.context.boxes.setProperty (1, boxKey::filePath,
                                   test::home().getChildFile ("A/loops/~k:1.wav").getFullPathName());

    ASSERT_TRUE (
        rig.processor.loadProjectState (rig.processor.createProjectState(), test::home().getChildFile ("B/x.qvx")));

    EXPECT_EQ (rig.context.boxes.box (1).filePath(), "loops/~k:1.wav");
    EXPECT_EQ (rig.context.fileOf (rig.context.boxes.box (1)), test::home().getChildFile ("B/loops/~k:1.wav"));
}

TEST (HostState, AnEditMarksTheHostsProjectUnsavedButARestoreDoesNot)
{
    // Declared ahead of the rigs because it is never removed as a listener and so must outlive the
    // processor.
    struct Host : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails& details) override
        {
            unsaved |= details.nonParameterStateChanged;
        }

        bool unsaved = false;
    } host;

    Rig source, rig;
    editProject (source);
    rig.processor.addListener (&host);

    rig.restoreState (source.saveState());
    ASSERT_TRUE (test::waitUntil ([&] { return ! rig.processor.startup.isProjectLoading(); }));
    // The page is part of the saved state, but turning to another one does not count as an edit.
    rig.settings.set (setting::pageNo, 2);
    EXPECT_FALSE (host.unsaved);

    rig.setBox (1, R"({ "type": 3 })");
    EXPECT_TRUE (std::exchange (host.unsaved, false));

    rig.settings.set (setting::projectNotes, "new");
    EXPECT_TRUE (host.unsaved);
}

TEST (HostStateThreads, ASaveRightAfterARestoreReturnsWhatWasRestored)
{
    Rig source, rig;
    const auto fresh = source.saveState();
    editProject (source);
    const auto edited = source.saveState();

    std::atomic<bool> done { false };

    // Declared last, so that its destructor joins the thread before the rigs and states it refers
    // to are gone, even if the wait below gives up.
    std::jthread host (
        [&]
        {
            for (int round = 0; round < 20; ++round)
            {
                for (const auto* state : { &fresh, &edited })
                {
                    rig.restoreState (*state);
                    EXPECT_EQ (rig.saveState(), *state);
                }
            }

            done = true;
        });

    ASSERT_TRUE (test::waitUntil ([&] { return done.load(); }));
    // Lets whatever the restores left for this thread run first, so that a late, older state would
    // show in the checks below.
    test::deliverMessages();

    EXPECT_EQ (rig.context.boxes.box (512).kind(), BoxKind::note);
    EXPECT_EQ (rig.saveState(), edited);
}

} // namespace quarvel
