#include "core/Values.h"
#include "core/beat/BeatKeys.h"
#include "core/beat/UserBeats.h"
#include "core/model/LaunchpadData.h"
#include "core/project/ProjectState.h"
#include "core/project/XmlAttributes.h"
#include "support/Deadline.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

namespace quarvel
{
namespace
{
using test::home;

/** The characters of every name of a box or a beat in a JSON text, as a strict reader other than JUCE's finds them, in
   hexadecimal; what that reader says when it refuses the text. */
juce::String namesAsAStrictReaderReadsThem (const std::string& json)
{
    const auto file = home().getNonexistentChildFile ("stored", ".json");
    EXPECT_TRUE (file.replaceWithData (json.data(), json.size()));

    constexpr auto script = R"(
        const names = [];
        JSON.parse (require ("fs").readFileSync (process.argv[1], "utf8"), (key, value) => {
            if (key === "name" || key === "y")
                names.push ([...value].map (c => c.codePointAt (0).toString (16)).join (" "));
            return value;
        });
        console.log (names.join ("|"));)";

    juce::ChildProcess node;
    EXPECT_TRUE (node.start (juce::StringArray { "node", "-e", script, file.getFullPathName() }));
    return test::outputOf (node, "node").trim();
}

juce::String inHexadecimal (const juce::String& text)
{
    juce::StringArray characters;

    for (const auto character : text)
        characters.add (juce::String::toHexString (static_cast<int> (character)));

    return characters.joinIntoString (" ");
}
} // namespace

TEST (StoredJson, ControlCharactersAndStrayBytesInANameAreWrittenAsJsonThatAnyReaderTakes)
{
    // Every control character that a text can hold, and the bytes of a file name in another encoding that JUCE would
    // write as control characters, U+0007 among them; the name holds those bytes as JUCE holds a listed file's name.
    juce::String controls;

    for (juce::juce_wchar c = 1; c < 0x20; ++c)
        controls += juce::String::charToString (c);

    controls += juce::String::charToString (0x7f);
    const std::string strayBytes = "\x81\x87\x8d\x8f\x90\x9d";
    const auto raw = controls.toStdString() + strayBytes + "'\"\\";
    const auto name =
        juce::String (juce::CharPointer_UTF8 (raw.data()), juce::CharPointer_UTF8 (raw.data() + raw.size()));

    juce::String expected = inHexadecimal (controls);

    for (const auto byte : strayBytes)
        expected += " " + juce::String::toHexString (static_cast<int> (firstByteStandIn - 0x80 + (byte & 0xff)));

    expected += " 27 22 5c";

    // A host's state and a project file hold this text.
    ProjectState project { makeDefaultLaunchpadData() };
    project.launchpadData.getDynamicObject()->removeProperty ("name");
    boxRecordIn (project.launchpadData, 1).setProperty (boxKey::name, name);
    const auto data = readRootAttributes (project.toText())->at ("data").toStdString();
    EXPECT_EQ (namesAsAStrictReaderReadsThem (data), expected);

    // The saved beats: one as this version writes it, and one kept as an earlier version wrote it, with a key twice.
    juce::StringArray skipped;
    auto beats = UserBeats::parse (R"({"beats": [{"y": "\a", "y": "\a", "g": []}]})", skipped);
    ASSERT_TRUE (beats.has_value() && beats->beats.size() == 1);
    beats->beats.add (makeRecord ({ { beatKeys::name, name }, { beatKeys::tracks, juce::Array<juce::var>() } }));
    EXPECT_EQ (namesAsAStrictReaderReadsThem (beats->toText()), "7|" + expected) << beats->toText();

    // Both come back as they were written.
    EXPECT_EQ (inHexadecimal (boxIn (parseJson (data), 1).name()), expected);
    EXPECT_EQ (inHexadecimal (UserBeats::parse (beats->toText(), skipped)->beats[1][beatKeys::name].toString()),
               expected);
}

} // namespace quarvel
