/*
 * Loads damaged or extreme project data and checks what is kept, what is reported and what is
 * saved again. The tests write a box model as JSON text, wrap it in the XML of a host's state and
 * load it into a rig, waiting for the load to end where samples or reports matter. They then read
 * the boxes and settings, the dialog's text, the output levels, or the saved state parsed back.
 * The last test restores states from a second thread and follows how their reports reach the
 * window.
 */
#include "ProjectRig.h"
#include "core/Values.h"
#include "core/project/ProjectFile.h"
#include "support/Deadline.h"
#include "support/EngineRig.h"

#include <gtest/gtest.h>

#include <thread>

namespace quarvel
{
namespace
{
using namespace test;

/** A host's state whose box model is given as JSON text, with a pad controller and a tempo of its own. */
juce::String stateWith (const juce::String& data, const std::map<juce::String, juce::String>& properties = {})
{
    juce::XmlElement root ("saveData");
    root.setAttribute ("data", data);
    root.setAttribute ("launchpadType", controllerType::launchpad);
    root.setAttribute ("bpm", 90);

    // These come last because setting an attribute again replaces its value: a test that gives its
    // own bpm or launchpadType overrides the ones above.
    for (const auto& [name, value] : properties)
        root.setAttribute (name, value);

    return root.toString();
}

// A page as JSON text, with the given records at their pads, counted from 0. Pads that are not
// named get an empty box, so that the page has its full number of records and gives no report of
// its own. The map is taken by value, since reading it with [] needs one that is not const.
juce::String pageOf (std::map<int, juce::String> pads = {})
{
    juce::StringArray records;

    for (int pad = 0; pad < padsPerPage; ++pad)
        records.add (pads.contains (pad) ? pads[pad] : R"({"type": 0})");

    return "[" + records.joinIntoString (",") + "]";
}

/** A box model as JSON text: these pages, and as many empty ones after them as make eight. */
juce::String modelOf (juce::StringArray pages, const juce::String& timeline = {})
{
    while (pages.size() < numPages)
        pages.add (pageOf());

    // An empty timeline leaves the key out altogether, which loads without a report, unlike a
    // timeline of the wrong type.
    return R"({"pages": [)" + pages.joinIntoString (",") + "]"
           + (timeline.isEmpty() ? "" : R"(, "timeline": )" + timeline) + "}";
}

// Text inside this many arrays: a depth of 2 gives [["deep"]]. The levels around the place where
// it is put are not counted.
juce::String nested (int depth, const juce::String& inside = "\"deep\"")
{
    return juce::String::repeatedString ("[", depth) + inside + juce::String::repeatedString ("]", depth);
}

/** A rig with a project of its own, and the dialog text that a window would show. */
struct OddStateRig : Rig
{
    OddStateRig()
    {
        // This tempo and this box differ from what the tests load, so that a project which stayed
        // in place cannot pass for the new one.
        settings.set (setting::bpm, 133.0);
        setBox (2, R"({"type": 1, "name": "the project before", "no": 61})");
        // The text is appended, so that a report shown twice, or a second one, fails the
        // comparison too.
        processor.openGenericTextDialog = [this] (auto& title, auto& text, int, int)
        { shown << title << ": " << text; };
    }

    juce::String shown;
};

/** A kick on pad 1 to output 1, a snare on pad 9 to output 2. */
struct GoodBoxes
{
    // The output counts from 0. The path goes through the JSON writer, which escapes a backslash
    // or a quote in it.
    juce::String record (const juce::File& file, int out) const
    {
        return R"({"type": 5, "vol": 100, "out": )" + juce::String (out) + R"(, "filePath": )"
               + juce::JSON::toString (file.getFullPathName()) + "}";
    }

    // Pad 0 is left for the damaged record, and the two good boxes beside it show by their sound
    // that the damage went no further. Pad 1 is box 2, and pad 9 is box 10.
    juce::String firstPage (const juce::String& padZero = R"({"type": 0})") const
    {
        return pageOf ({ { 0, padZero }, { 1, record (kick, 0) }, { 9, record (snare, 1) } });
    }

    // Constant signals of different height have known peaks, 0.5 and 0.25, so that one box cannot
    // be taken for the other.
    const juce::File kick = writeAudio (home().getChildFile ("kick.wav"), constant (0.5f, 1.0));
    const juce::File snare = writeAudio (home().getChildFile ("snare.wav"), constant (0.25f, 1.0));
};

/** The levels of pads 1 and 9 pressed together, each on its own output. */
std::pair<float, float> levelsOfPadsOneAndNine (Rig& rig)
{
    // Each output is a stereo pair, so the second one starts at channel 2.
    const auto output = rig.run (samplesPerBeat, midi ({ press (1), press (9) }));
    return { output.audio.getMagnitude (0, 0, samplesPerBeat), output.audio.getMagnitude (2, 0, samplesPerBeat) };
}
} // namespace

TEST (OddState, APadThatHoldsNoBoxOrAValueNestedTooDeeplyCostsOnlyItselfAndTheWindowSaysSo)
{
    const GoodBoxes boxes;
    // The name already lies four levels deep: the model, its list of pages, the page and the pad.
    // With 60 arrays that makes 64 levels, which load without a report; 61 make 65, which are too
    // many.
    const auto deepName = [] (int depth) { return R"({"type": 1, "no": 60, "name": )" + nested (depth) + "}"; };
    // This stays a plain character pointer, which is why the cases wrap what they add to it in a
    // juce::String: two literals cannot be joined with a plus.
    const auto unreadablePad =
        "Warning! Some of the project could not be read; the rest is loaded.\n\nPage: 1, box: 1: ";
    const auto tooDeep =
        "Warning! Some of the project could not be read; the rest is loaded.\n\nValues nested too deeply "
        "were left out";

    // A null pad turns empty, while the other values that are no object turn into a box of unknown
    // kind, and both are reported. An object without a type is of unknown kind as well, but there
    // is nothing to report about it.
    const struct
    {
        juce::String padZero;
        BoxKind kind;
        juce::String report;
    } cases[] {
        { R"({"type": 0})", BoxKind::empty, "" },
        { "null", BoxKind::empty, unreadablePad + juce::String ("held nothing, and is empty") },
        { "true", BoxKind::unknown,
          unreadablePad + juce::String ("held no box, and is kept as a box of unknown kind") },
        { "5", BoxKind::unknown, unreadablePad + juce::String ("held no box, and is kept as a box of unknown kind") },
        { R"("x")", BoxKind::unknown,
          unreadablePad + juce::String ("held no box, and is kept as a box of unknown kind") },
        { "[]", BoxKind::unknown, unreadablePad + juce::String ("held no box, and is kept as a box of unknown kind") },
        { "{}", BoxKind::unknown, "" },
        { deepName (60), BoxKind::note, "" },
        { deepName (61), BoxKind::note, tooDeep },
        { deepName (100'000), BoxKind::note, tooDeep },
    };

    // The levels of the case before. The first case, an empty pad 0, has none to compare with, so
    // value_or compares it with itself; the later ones must match exactly.
    std::optional<std::pair<float, float>> clean;

    for (const auto& [padZero, kind, report] : cases)
    {
        // Cut short, because one of the records holds 100,000 brackets on either side.
        SCOPED_TRACE (padZero.substring (0, 40));
        OddStateRig rig;

        ASSERT_TRUE (rig.processor.loadProjectState (stateWith (modelOf ({ boxes.firstPage (padZero) }))));
        ASSERT_TRUE (waitUntil ([&] { return ! rig.processor.startup.isProjectLoading(); }));
        rig.processor.reportFileLoading();

        EXPECT_EQ (rig.settings.get (setting::bpm), 90.0);
        EXPECT_EQ (rig.context.boxes.box (1).kind(), kind);
        EXPECT_EQ (rig.context.boxes.box (2).kind(), BoxKind::sample);
        // Without a report the dialog must not open at all, so not even its title may be there.
        EXPECT_EQ (rig.shown, report.isEmpty() ? "" : "Error loading the project: " + report);

        // Both good boxes sound, as they do beside an empty pad 0.
        const auto levels = levelsOfPadsOneAndNine (rig);
        EXPECT_GT (levels.first, 0.4f);
        EXPECT_GT (levels.second, 0.2f);
        EXPECT_EQ (levels, clean.value_or (levels));
        clean = levels;

        // What could not be read is not saved again.
        if (kind != BoxKind::note)
        {
            // A box of unknown kind is written as an empty object and not as the value it came
            // from, so that the next load finds nothing to report.
            EXPECT_EQ (toJson (rig.context.boxes.box (1).record(), true),
                       kind == BoxKind::empty ? R"({"type": 0})" : "{}");
        }
    }
}

TEST (OddState, PagesAndBarsThatAreNotWhatTheyShouldBeAreEmptyAndTheRestLoads)
{
    const GoodBoxes boxes;
    const auto first = boxes.firstPage();
    const auto noteOnSecondPage = R"([{"type": 1, "no": 62}])";
    juce::StringArray nine;

    // The loop runs to numPages inclusive and so makes nine pages, one more than a model holds.
    for (int page = 0; page <= numPages; ++page)
        nine.add (page == 0 ? first : pageOf());

    // The page of 65 boxes is made by putting one more record before its closing bracket, the only
    // one in its text. In the last case 5 and null are counted as unreadable, while {} passes as a
    // bar with nothing in it, which gives 2 bars and not 3.
    const std::pair<juce::String, juce::String> cases[] {
        { R"({"pages": [)" + first + "]}", "Page: 2 was missing, and is empty\nPage: 3 was missing, and is empty\n"
                                           "Page: 4 was missing, and is empty\nPage: 5 was missing, and is empty\n"
                                           "Page: 6 was missing, and is empty\nPage: 7 was missing, and is empty\n"
                                           "Page: 8 was missing, and is empty" },
        { modelOf ({ first, R"("x")" }), "Page: 2 held no boxes, and is empty" },
        { modelOf ({ first, noteOnSecondPage }), "Page: 2 held 1 of 64 boxes, and the rest are empty" },
        { modelOf ({ first, pageOf ({ { 0, R"({"type": 1, "no": 62})" } }).replace ("]", R"(, {"type": 1}])") }),
          "Page: 2 held 65 boxes, and only the first 64 were read" },
        { R"({"pages": [)" + nine.joinIntoString (",") + "]}", "Only the first 8 of 9 pages were read" },
        { modelOf ({ first }, R"("x")"), "The arrangement could not be read, and is empty" },
        { modelOf ({ first }, R"([5, {}, null])"), "2 bars of the arrangement could not be read, and are empty" },
    };

    for (const auto& [data, report] : cases)
    {
        SCOPED_TRACE (report);
        OddStateRig rig;

        ASSERT_TRUE (rig.processor.loadProjectState (stateWith (data)));
        ASSERT_TRUE (waitUntil ([&] { return ! rig.processor.startup.isProjectLoading(); }));
        rig.processor.reportFileLoading();

        EXPECT_EQ (rig.shown, "Error loading the project: Warning! Some of the project could not be read; the rest is "
                              "loaded.\n\n"
                                  + report);
        EXPECT_EQ (rig.settings.get (setting::bpm), 90.0);
        // A page with too few or too many boxes still keeps its good ones. The cases that put a
        // note on page 2 are told by its number, 62, in their text; in the others the first pad of
        // that page must be empty.
        EXPECT_EQ (rig.context.boxes.box (boxIdAt (1, 0)).kind(),
                   data.contains (R"("no": 62)") ? BoxKind::note : BoxKind::empty);

        const auto [kick, snare] = levelsOfPadsOneAndNine (rig);
        EXPECT_GT (kick, 0.4f);
        EXPECT_GT (snare, 0.2f);

        // What is saved again is a whole model.
        OddStateRig second;
        // The second rig starts from a different tempo, so the 90 below shows that the saved state
        // was read, and the empty text that no page or bar of it was damaged any longer.
        second.restoreState (rig.saveState());
        second.processor.reportFileLoading();
        EXPECT_EQ (second.settings.get (setting::bpm), 90.0);
        EXPECT_EQ (second.shown, "");
    }
}

TEST (OddState, NumbersOutOfReachAreReadAsTheNearestEndOrWhatIsNoNumberAsTheDefaultAndSavedWithinTheirFields)
{
    // The first four lie beyond the ends of every field, and 1e999 is too large even for a double.
    // The last two are no numbers, although "2 x" starts like one and must not be read as 2.
    const juce::String values[] { "1e30", "1e999", "-1e999", "-1e30", "NaN", "2 x" };

    // What each of those values reads as, in that order: a box's numbers, and the project's. A volume that is no
    // number plays at the knob's default, not silent.
    const std::pair<juce::String, std::array<double, 6>> fields[] {
        { "vol", { 200, 200, 0, 0, 100, 100 } },
        { "pan", { 100, 100, -100, -100, 0, 0 } },
        { "out", { 15, 15, 0, 0, 0, 0 } },
        { "length", { 999, 999, 0, 0, 0, 0 } },
        { "obpm", { 999, 999, 0, 0, 0, 0 } },
        { "launchpadType", { 4, 4, 1, 1, 1, 1 } },
        { "sampleOverallVol", { 200, 200, 0, 0, 100, 100 } },
        { "timelineEnd", { 999, 999, 0, 0, 0, 0 } },
        { "bpm", { 999, 999, 100, 100, 100, 100 } }, // a tempo of 0 or less is ignored
    };

    // Reads a field through the box's own accessor, as the engine would see it. A key that is not
    // named here falls through to the original tempo, so a new box field in the table needs a
    // branch here and a place in the list of box keys below.
    const auto boxField = [] (const Box& box, const juce::String& key)
    {
        return key == "vol"      ? box.volume()
               : key == "pan"    ? box.pan()
               : key == "out"    ? box.outputPair()
               : key == "length" ? box.lengthBars()
                                 : box.originalBpm (0.0);
    };

    for (const auto& [key, expected] : fields)
    {
        // The table mixes both sorts of field: a box's key goes into the record of pad 0, a
        // project's key into an attribute of the state.
        const auto isProjectProperty = ! juce::StringArray { "vol", "pan", "out", "length", "obpm" }.contains (key);

        for (size_t i = 0; i < std::size (values); ++i)
        {
            SCOPED_TRACE (key + " " + values[i]);
            Rig rig;

            // JSON has no NaN, so a box holds it as text, as it may hold any number.
            const auto inJson = values[i].containsAnyOf ("Nx") ? values[i].quoted() : values[i];
            const auto box = R"({"type": 6, ")" + key + R"(": )" + inJson + "}";
            // For a project's property the box is a plain one, and the value is passed on
            // unquoted, since an XML attribute is text in any case.
            const auto data = modelOf ({ pageOf ({ { 0, isProjectProperty ? R"({"type": 6})" : box } }) });
            ASSERT_TRUE (rig.processor.loadProjectState (
                stateWith (data, isProjectProperty ? std::map<juce::String, juce::String> { { key, values[i] } }
                                                   : std::map<juce::String, juce::String> {})));

            // This is followed only for a project's property, whose key has to be in the settings
            // table.
            const auto info = std::ranges::find (settingsTable(), juce::Identifier (key), &SettingInfo::id);
            const auto read = isProjectProperty ? static_cast<double> (rig.settings.getVar (info->key))
                                                : boxField (rig.context.boxes.box (1), key);
            EXPECT_EQ (read, expected[i]);

            // The saved text must give the same number as the running project, or the next load
            // would read something else.
            const auto saved = test::found (juce::parseXML (rig.saveState().toString()), "the state is no XML");
            const auto savedValue =
                isProjectProperty ? juce::var (saved->getStringAttribute (key))
                                  : boxIn (parseJson (saved->getStringAttribute ("data")), 1)[juce::Identifier (key)];
            EXPECT_EQ (readNumber (savedValue), expected[i]) << savedValue.toString();
        }
    }
}

TEST (OddState, BareNaNAndInfinityInAnyNumberOfAPadAreReadAsTheirQuotedFormsInAStateAndAProjectFile)
{
    // Every number that a box of some kind reads, in a box of that kind.
    const std::pair<const char*, BoxKind> fields[] {
        { "type", BoxKind::sample },      { "id", BoxKind::sample },         { "color", BoxKind::note },
        { "group", BoxKind::note },       { "no", BoxKind::note },           { "iconNo", BoxKind::note },
        { "icon", BoxKind::sample },      { "vol", BoxKind::sample },        { "pan", BoxKind::sample },
        { "out", BoxKind::sample },       { "choke", BoxKind::sample },      { "instrument", BoxKind::sample },
        { "key", BoxKind::sample },       { "lpf", BoxKind::sample },        { "hpf", BoxKind::sample },
        { "transpose", BoxKind::sample }, { "tempoRatio", BoxKind::sample }, { "stretch", BoxKind::sample },
        { "bpm", BoxKind::loop },         { "obpm", BoxKind::loop },         { "length", BoxKind::loop },
    };

    ProjectRig rig;
    juce::String shown;
    rig.processor.openGenericTextDialog = [&] (auto& title, auto& text, int, int) { shown << title << ": " << text; };
    const auto project = inHome ("Python.qvx");

    // Each load sets its own tempo, so that one which is refused cannot pass for the one before.
    const auto read = [&] (const juce::String& value, double bpm, bool fromFile, const juce::String& key, BoxKind kind)
    {
        // Both are emptied first, so that the returned text tells of this load alone.
        shown.clear();
        rig.alerts.clear();
        // When the type itself is the field under test it is not written here, or the record would
        // hold the key twice.
        const auto type =
            key == "type" ? juce::String() : R"("type": )" + juce::String (static_cast<int> (kind)) + ", ";
        const auto box = R"({"name": "Python", )" + type + juce::String (key).quoted() + ": " + value + "}";
        const auto state = stateWith (modelOf ({ pageOf ({ { 0, box } }) }), { { "bpm", juce::String (bpm) } });

        // The same state takes two ways in: through a project file and the command that opens it,
        // or as the bytes that a host hands back.
        if (fromFile)
        {
            EXPECT_TRUE (writeProjectFile (project, state).wasOk());
            rig.command (ModalTypes::OpenProject, project);
        }
        else
        {
            rig.restoreState ({ state.toRawUTF8(), state.getNumBytesAsUTF8() });
        }

        EXPECT_TRUE (waitUntil ([&] { return ! rig.processor.startup.isProjectLoading(); }));
        rig.processor.reportFileLoading();
        EXPECT_EQ (rig.settings.get (setting::bpm), bpm) << "the project was read";
        // Record, dialog text and alerts are joined, so that two loads compare equal only if they
        // made the same box and said the same about it.
        return toJson (rig.context.boxes.box (1).record(), true) + "\n" + shown + rig.alerts.joinIntoString ("\n");
    };

    // Each word is read three times, quoted, bare in a state and bare in a file: 21 fields, 5
    // words and 3 ways make 315 loads through the one rig.
    for (const auto& [key, kind] : fields)
    {
        // As JavaScript and Python write them, and two of the ways of C; the rest are read as these are.
        for (const juce::String word : { "NaN", "Infinity", "-Infinity", "-nan", "+Infinity" })
        {
            SCOPED_TRACE (juce::String (key) + " " + word);
            const auto quoted = read (word.quoted(), 91, false, key, kind);
            // Without this, the comparisons below would also hold if all three loads had lost the
            // pad; the name shows that the rest of the record was read.
            EXPECT_TRUE (quoted.contains ("Python")) << quoted;
            EXPECT_EQ (read (word, 92, false, key, kind), quoted) << "a host's state";
            EXPECT_EQ (read (word, 93, true, key, kind), quoted) << "a project file";
        }
    }
}

TEST (OddState, EveryNumberOfEveryBoxKindIsSavedAsTheBoxReadsItAndItsFileStillLoads)
{
    const auto tone = writeAudio (home().getChildFile ("tone.wav"), constant (0.5f, 0.1));
    const auto file = juce::JSON::toString (tone.getFullPathName());
    // Colours count from 0, so the size of the palette is the first number past its end.
    const auto palette = static_cast<double> (ControllerPalette.size());
    constexpr auto absent = std::numeric_limits<double>::quiet_NaN();

    // Beyond reach either way, far out, and just below and above the field; then what each is saved as, where NaN
    // stands for a key that is left out. A box of each kind with a file loads it.
    const juce::String values[] { "1e999", "-1e999", "1e30", "", "" };
    // The ranges depend on the kind as well as the key: a group goes down to 0 in a sample but
    // only to 1 in a loop. Not every field takes the nearest end, either: a colour out of range
    // becomes 0, and a filter frequency out of range is left out.
    const struct
    {
        BoxKind kind;
        const char* key;
        std::array<double, 2> justOut;
        // In the order of the values above. For the group of a loop, 1e999 gives 8, -1e999 gives
        // 1, 1e30 gives 8, then 0 gives 1 and 9 gives 8.
        std::array<double, 5> saved;
    } fields[] {
        { BoxKind::note, "color", { -1, palette }, { 0, 0, 0, 0, 0 } },
        { BoxKind::note, "no", { -1, 128 }, { 127, 0, 127, 0, 127 } },
        { BoxKind::note, "group", { -1, 9 }, { 8, 0, 8, 0, 8 } },
        { BoxKind::beat, "group", { -1, 9 }, { 8, 0, 8, 0, 8 } },
        { BoxKind::stop, "group", { -1, 9 }, { 8, 0, 8, 0, 8 } },
        { BoxKind::sample, "group", { -1, 9 }, { 8, 0, 8, 0, 8 } },
        { BoxKind::loop, "group", { 0, 9 }, { 8, 1, 8, 1, 8 } },
        { BoxKind::tempo, "bpm", { 0, 1000 }, { 999, 0, 999, 0, 999 } },
        { BoxKind::loop, "bpm", { 0, 1000 }, { 999, 0, 999, 0, 999 } },
        { BoxKind::loop, "obpm", { 0, 1000 }, { 999, 0, 999, 0, 999 } },
        { BoxKind::loop, "length", { -1, 1000 }, { 999, 0, 999, 0, 999 } },
        { BoxKind::sample, "vol", { -1, 201 }, { 200, 0, 200, 0, 200 } },
        { BoxKind::sample, "pan", { -101, 101 }, { 100, -100, 100, -100, 100 } },
        { BoxKind::sample, "out", { -1, 16 }, { 15, 0, 15, 0, 15 } },
        { BoxKind::sample, "lpf", { 19, 20001 }, { absent, absent, absent, absent, absent } },
        { BoxKind::loop, "hpf", { 19, 20001 }, { absent, absent, absent, absent, absent } },
        { BoxKind::sample, "transpose", { -36.5, 36.5 }, { 36, -36, 36, -36, 36 } },
        { BoxKind::sample, "tempoRatio", { 0.06, 16.5 }, { 16, 0.0625, 16, 0.0625, 16 } },
        { BoxKind::loop, "tempoRatio", { 0.06, 16.5 }, { 16, 0.0625, 16, 0.0625, 16 } },
        { BoxKind::sample, "stretch", { 0.06, 16.5 }, { 16, 0.0625, 16, 0.0625, 16 } },
    };

    for (const auto& [kind, key, justOut, expected] : fields)
    {
        for (size_t i = 0; i < std::size (values); ++i)
        {
            // The last two values are blank in the list and come from the field itself: index 3
            // takes the number just below, index 4 the one just above.
            const auto value = i < 3 ? values[i] : juce::String (justOut[i - 3]);
            SCOPED_TRACE (juce::String (key) + " " + value + " in a box of kind " + juce::String ((int) kind));
            Rig rig;

            // The key comes last, so that it stands for the volume too.
            const auto withFile = playsAudioFile (kind) ? R"("vol": 100, "filePath": )" + file + ", " : juce::String();
            const auto box =
                R"({"type": )" + juce::String ((int) kind) + ", " + withFile + "\"" + key + "\": " + value + "}";
            ASSERT_TRUE (rig.processor.loadProjectState (stateWith (modelOf ({ pageOf ({ { 0, box } }) }))));
            ASSERT_TRUE (waitUntil ([&] { return ! rig.processor.startup.isProjectLoading(); }));

            const auto saved = found (juce::parseXML (rig.saveState().toString()), "the state is no XML");
            const auto record = boxIn (parseJson (saved->getStringAttribute ("data")), 1);
            const auto savedValue = record[juce::Identifier (key)];

            // NaN equals nothing, itself included, so an absent key has to be told by isnan and
            // checked in a branch of its own.
            if (std::isnan (expected[i]))
            {
                EXPECT_FALSE (record.has (juce::Identifier (key))) << savedValue.toString();
            }
            else
            {
                EXPECT_EQ (readNumber (savedValue), expected[i]) << savedValue.toString();
            }

            EXPECT_FALSE (record.hasError());
            // The odd number must not cost the box its file: the slot is there for the kinds that
            // play one, and for no other. That is why the load has to end before this.
            EXPECT_EQ (rig.context.samples.getBoxSlot (1) != nullptr, playsAudioFile (kind));
        }
    }
}

TEST (OddState, AChokeListIsSavedWithTheBoxesItNames)
{
    // Eight pages of 64 pads make boxes 1 to 512. An entry outside them is dropped, not moved to
    // the nearest end, so 513 does not become 512. In the third case 7.5 goes because it names box
    // 7, which the list already has.
    const std::pair<juce::String, juce::String> cases[] {
        { "[1e999, 3]", "[3]" },
        { "[-1e999, 1e30, 0, 513]", "[]" },
        { "[7, 7.5, 512]", "[7, 512]" },
        { "[7.5, 512]", "[7.5, 512]" }, // a whole number's fraction stays: it chokes the same box
    };

    for (const auto& [stored, saved] : cases)
    {
        SCOPED_TRACE (stored);
        Rig rig;
        const auto box = R"({"type": 5, "choke": )" + stored + "}";
        ASSERT_TRUE (rig.processor.loadProjectState (stateWith (modelOf ({ pageOf ({ { 0, box } }) }))));

        const auto xml = found (juce::parseXML (rig.saveState().toString()), "the state is no XML");
        const auto record = boxIn (parseJson (xml->getStringAttribute ("data")), 1);
        EXPECT_EQ (toJson (record[boxKey::choke], true), saved);
    }
}

TEST (OddState, EveryNumberOfABeatIsSavedAsTheBeatReadsIt)
{
    // Where the number is, the two ends it is read at, and a value just beyond each.
    const struct
    {
        // Whether the number belongs to one of the beat's tracks or to the beat itself. The keys
        // v, w, st and sv occur in both with ranges of their own: w starts at 0 for a beat and at
        // -1 for a track.
        bool onTrack;
        const char* key;
        double lowest, highest, below, above;
    } fields[] {
        { false, "s", 1, 32, 0, 33 },
        { false, "q", 16, 128, -1, 129 }, // no quantization is the default one
        { false, "v", 0, 200, -1, 201 },
        { false, "w", 0, 100, -1, 101 },
        { false, "st", 1, 32, 0, 33 },
        { false, "sv", 0, 200, -1, 201 },
        { true, "n", 0, 127, -1, 128 },
        { true, "v", -1, 200, -2, 201 },
        { true, "e", 0, 100, -1, 101 },
        { true, "u", 0, 100, -1, 101 },
        { true, "w", -1, 100, -2, 101 },
        { true, "st", -1, 32, -2, 33 },
        { true, "sv", 0, 200, -1, 201 },
        { true, "f", -100, 100, -101, 101 },
        { true, "l", -1, std::numeric_limits<int>::max(), -2, 1e10 },
    };

    for (const auto& [onTrack, key, lowest, highest, below, above] : fields)
    {
        // Five cases from each row. For the beat's s, 1e999 and 1e30 give 32, -1e999 gives 1, then
        // 0 gives 1 and 33 gives 32.
        const std::pair<juce::String, double> cases[] {
            { "1e999", highest },
            { "-1e999", lowest },
            { "1e30", highest },
            { juce::String (below), lowest },
            { juce::String (above), highest },
        };

        for (const auto& [value, expected] : cases)
        {
            SCOPED_TRACE (juce::String (onTrack ? "track " : "beat ") + key + " " + value);
            Rig rig;

            const auto number = "\"" + juce::String (key) + "\": " + value;
            // A track's number is put into the only track, beside an empty list d; a beat's number
            // stands next to a list with one plain track.
            const auto beat =
                onTrack ? R"({"g": [{"d": [], )" + number + "}]}" : "{" + number + R"(, "g": [{"n": 38}]})";
            const auto box = R"({"type": 2, "data": )" + beat + "}";
            ASSERT_TRUE (rig.processor.loadProjectState (stateWith (modelOf ({ pageOf ({ { 0, box } }) }))));

            const auto xml = found (juce::parseXML (rig.saveState().toString()), "the state is no XML");
            const auto saved = boxIn (parseJson (xml->getStringAttribute ("data")), 1)[boxKey::data];
            // Both forms have one track, so index 0 is the one that was written.
            const auto savedValue = (onTrack ? saved["g"][0] : saved)[juce::Identifier (key)];
            EXPECT_EQ (readNumber (savedValue), expected) << savedValue.toString();
        }
    }
}

TEST (OddState, ArrangementClipNumbersOutOfReachAreSavedAsTheyRead)
{
    const juce::String values[] { "1e30", "1e999", "-1e999", "-1e30", "\"NaN\"" };
    // In the order of the values above. The start of a clip may lie as far below zero as above it,
    // while its velocity ends at 0; the text that is no number gives each its default.
    const std::pair<juce::Identifier, std::array<double, 5>> fields[] {
        { "v", { maxClipVelocity, maxClipVelocity, 0, 0, defaultClipVelocity } },
        { "s", { maxTimelineBars, maxTimelineBars, -maxTimelineBars, -maxTimelineBars, 0 } },
    };

    for (const auto& [key, expected] : fields)
    {
        for (size_t i = 0; i < std::size (values); ++i)
        {
            SCOPED_TRACE (key.toString() + " " + values[i]);
            Rig rig;
            // The key s occurs twice with different meanings: in a bar it is the list of clips, in
            // a clip it is one of the numbers under test.
            const auto timeline = R"([{"s": [{"i": 1, ")" + key.toString() + R"(": )" + values[i] + "}]}]";
            ASSERT_TRUE (rig.processor.loadProjectState (stateWith (modelOf ({ pageOf() }, timeline))));

            const auto saved = juce::parseXML (rig.saveState().toString());
            const auto clip = parseJson (saved->getStringAttribute ("data"))["timeline"][0]["s"][0];
            EXPECT_EQ (readNumber (clip[key]), expected[i]) << clip[key].toString();
            // The clip keeps its box, so the number was corrected within the clip and the clip was
            // not replaced.
            EXPECT_EQ (readNumber (clip["i"]), 1);
        }
    }
}

} // namespace quarvel

namespace quarvel
{
TEST (OddStateThreads, AStateThatAHostRestoresOnItsOwnThreadIsReportedInPartOrRefusedOnTheMessageThread)
{
    const GoodBoxes boxes;
    OddStateRig rig;
    // With a window the reports below appear without a call to reportFileLoading, which the tests
    // above make themselves.
    rig.processor.hasWindow = true;

    // The 13 bytes are the text without its terminating zero.
    test::runOnAnotherThread ([&] { rig.restoreState ({ "not a project", 13 }); });
    ASSERT_TRUE (waitUntil ([&] { return rig.shown.isNotEmpty(); }));
    EXPECT_EQ (rig.shown,
               "Error loading the project: Warning! The project that the host restored could not be read, so "
               "the project that was open before stays. The host's state is kept as it came until the project is "
               "changed.\n\nIt is not a project's text.");
    // A state that is refused as a whole changes nothing, so the box set by the rig is still
    // there.
    EXPECT_EQ (rig.context.boxes.box (2).name(), "the project before");

    rig.shown.clear();
    // This state is a readable project with one bad pad, so it replaces the old one and is
    // reported only in part.
    const auto state = stateWith (modelOf ({ boxes.firstPage ("[]") }));
    test::runOnAnotherThread ([&] { rig.restoreState ({ state.toRawUTF8(), state.getNumBytesAsUTF8() }); });
    ASSERT_TRUE (waitUntil ([&] { return rig.shown.isNotEmpty(); }));
    EXPECT_EQ (rig.shown, "Error loading the project: Warning! Some of the project could not be read; the rest is "
                          "loaded.\n\nPage: 1, box: 1: held no box, and is kept as a box of unknown kind");
    EXPECT_EQ (levelsOfPadsOneAndNine (rig), std::pair (0.5f, 0.25f));

    // A report that no window has shown goes with its project.
    rig.shown.clear();
    // Without a window the report of the refused state has to wait, and the readable state that
    // follows must discard it.
    rig.processor.hasWindow = false;
    // Taken before the refused state comes in. The bad pad is saved as an empty object by now, so
    // this state brings no report of its own that could hide what is tested.
    const auto readable = rig.saveState();
    rig.restoreState ({ "not a project", 13 });
    rig.restoreState (readable);
    ASSERT_TRUE (waitUntil ([&] { return ! rig.processor.startup.isProjectLoading(); }));
    rig.processor.reportFileLoading();
    EXPECT_EQ (rig.shown, "");
}
} // namespace quarvel
