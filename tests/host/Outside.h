#pragma once

#include "support/Found.h"
#include "support/MessageLoop.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

// What these tests know of QUARVEL, which is no more than its saved state and its window give away.
namespace quarvel::test
{

/** From the top left corner of the plug-in's window: the middle of the first pad, and of the button of the second page.
 */
inline constexpr juce::Point<int> firstPadCentre { 48, 164 }, secondPageButton { 555, 226 };

/** The text of a project that listens to the pad controller, with these boxes first on its pages. */
inline juce::String projectWith (const juce::StringArray& firstBoxes, const juce::NamedValueSet& attributes = {})
{
    constexpr int numPages = 8, boxesPerPage = 64;
    juce::StringArray boxes (firstBoxes), pages;

    while (boxes.size() < numPages * boxesPerPage)
        boxes.add (R"({"type": 0})");

    for (int page = 0; page < numPages; ++page)
        pages.add ("[" + boxes.joinIntoString (", ", page * boxesPerPage, boxesPerPage) + "]");

    juce::XmlElement project ("saveData");
    project.setAttribute ("data", R"({"pages": [)" + pages.joinIntoString (", ") + "]}");
    project.setAttribute ("launchpadType", 3);

    for (const auto& [name, value] : attributes)
        project.setAttribute (name, value.toString());

    return project.toString();
}

/** A sample box that plays a snare, or another file. */
inline juce::String snareBox (int id, int outputPair, const juce::String& path = QUARVEL_SNARE)
{
    return R"({"type": 5, "id": )" + juce::String (id) + R"(, "color": 6, "vol": 100, "out": )"
           + juce::String (outputPair) + R"(, "filePath": )" + juce::JSON::toString (path) + "}";
}

/** The text of a project that has a snare on its first pad. */
inline juce::String projectWithSnare (int outputPair)
{
    return projectWith ({ snareBox (1, outputPair) });
}

/** A project's text as JUCE's hosts keep it in their own files. */
inline juce::String encodeState (const juce::String& text)
{
    return juce::MemoryBlock (text.toRawUTF8(), text.getNumBytesAsUTF8() + 1).toBase64Encoding();
}

/** The element of a host's saved state, in JUCE's format, whose text is the project's. It lives as long as `xml`. */
inline juce::XmlElement& projectIn (const juce::XmlElement& xml,
                                    std::source_location where = std::source_location::current())
{
    return *found (found (xml.getChildByName ("IComponent"), "the saved state has no component's part", where)
                       ->getFirstChildElement(),
                   "the component's part of the saved state is empty", where);
}

/** Restores a project as a host does: a saved state wraps its text in the host's own format. */
inline void restoreProject (juce::AudioProcessor& plugin, const juce::String& text,
                            std::source_location where = std::source_location::current())
{
    juce::MemoryBlock state;
    plugin.getStateInformation (state);

    const auto xml =
        found (juce::AudioProcessor::getXmlFromBinary (state.getData(), static_cast<int> (state.getSize())),
               "the saved state is no XML", where);
    projectIn (*xml, where).setText (encodeState (text));

    juce::AudioProcessor::copyXmlToBinary (*xml, state);
    plugin.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
}

/** Clicks through the X server, as a mouse does, in the window whose title matches. Without one it does nothing. */
inline void clickInWindow (const juce::String& titlePattern, juce::Point<int> point)
{
    juce::ChildProcess xdotool;
    ASSERT_TRUE (
        xdotool.start ({ "xdotool", "search", "--onlyvisible", "--name", titlePattern, "mousemove", "--window", "%1",
                         juce::String (point.x), juce::String (point.y), "click", "--window", "0", "1" }));
    EXPECT_TRUE (waitUntil ([&] { return ! xdotool.isRunning(); }));
}

} // namespace quarvel::test
