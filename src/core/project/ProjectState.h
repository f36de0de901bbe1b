#pragma once

#include "core/settings/SettingKeys.h"

#include <map>

namespace quarvel
{
class BoxModel;
class Settings;

/** A project as a plain value, shared with nothing: what a host's state and a project file hold. Any thread. */
struct ProjectState
{
    /** A copy of the open project. */
    static ProjectState capture (const Settings&, const BoxModel&);

    /** The typed reader of project texts. Nothing for a text that is no XML or whose "data" is no box model, and then
        `whyNot` says which; a property with a value that its setting ignores is left out. What of the boxes could not
        be read is in `notes`. */
    static std::optional<ProjectState> fromText (const juce::String&, juce::String* whyNot = nullptr);

    /** The XML text, with the boxes' paths in the form that "relativePaths" asks for. */
    juce::String toText() const;

    /** Makes this the state of a project saved to that file. Every box keeps its audio file. */
    void moveTo (const juce::File& projectFile);

    /** Takes over whatever the other state holds. */
    void overlay (const ProjectState&);

    juce::var get (SettingKey) const;
    void set (SettingKey key, const juce::var& value) { properties[key.index] = value; }

    juce::var launchpadData;                ///< void when the text had none
    std::map<size_t, juce::var> properties; ///< by the setting's index, which is the order they are saved in

    /** Whether the project was opened from or saved to the file that "docFolder" and "fileName" name. Nothing for a
        text that does not say, as those of earlier versions. */
    std::optional<bool> hasFile;

    /** What the text held that could not be read, a line for each, for the user. Not saved. */
    juce::StringArray notes;
};

} // namespace quarvel
