#pragma once

#include "box-editors/BoxEditor.h"
#include "support/WindowRig.h"

#include <gmock/gmock.h>

namespace quarvel::test
{

inline juce::String jsonOf (const Box& box)
{
    return juce::JSON::toString (box.record(), true);
}

/** Writes a tone into the home folder, and returns a sample box for it as JSON text. `moreKeys` starts with a comma. */
inline juce::String sampleBoxOf (const juce::String& fileName, double frequency, double seconds,
                                 const juce::String& moreKeys = {})
{
    const auto file = writeAudio (home().getChildFile (fileName), sine (frequency, seconds));
    return R"({"type": 5, "vol": 100, "filePath": )" + juce::JSON::toString (file.getFullPathName()) + moreKeys + "}";
}

/** The real window with the box editor open. */
struct BoxEditorRig : WindowRig
{
    BoxEditorRig() { send (ModalTypes::OpenBoxEditor); }

    BoxEditor& frame() { return *find<BoxEditor>(); }

    /** Turns to the box's page, presses its pad and waits for its editor. */
    void select (int id)
    {
        settings.set (setting::pageNo, pageOfBox (id));
        context.launchpadEvents.publish ({ LaunchpadEvent::padDown, padOfBox (id), 127 });
        context.launchpadEvents.publish ({ LaunchpadEvent::padUp, padOfBox (id) });
        ASSERT_TRUE (waitUntil ([&] { return frame().getSelectedBoxId() == id; }));
    }

    void open (int id, const juce::String& json)
    {
        setBox (id, json);
        select (id);
    }

    /** The editor that is shown, or null; see `findFirst`. */
    template <typename Editor = KindEditor>
    Found<Editor*> shown (std::source_location where = std::source_location::current())
    {
        return find<Editor> (where);
    }

    Box box (int id) const { return context.boxes.box (id); }
};

} // namespace quarvel::test
