/*
 * Converts a project between the open model, a plain value and XML text. Boxes travel as one JSON
 * attribute and each project setting as an attribute of its own. Parts that a text lacks stay
 * unset, so that `overlay` can lay one state over another without erasing what the second does not
 * mention.
 */
#include "core/project/ProjectState.h"

#include "core/Values.h"
#include "core/files/StoredPaths.h"
#include "core/model/BoxModel.h"
#include "core/project/XmlAttributes.h"
#include "core/settings/Settings.h"

namespace quarvel
{
namespace
{
constexpr auto rootName = "saveData";
constexpr auto dataAttribute = "data";
constexpr auto versionAttribute = "version";
constexpr int formatVersion = 1;

constexpr auto hasFileAttribute = "hasFile";

// Both `capture` and `fromText` walk this selection, so a setting marked for projects is captured
// and read without further code.
auto projectProperties()
{
    return settingsTable() | std::views::filter ([] (const SettingInfo& info) { return info.rules.project; });
}
} // namespace

ProjectState ProjectState::capture (const Settings& settings, const BoxModel& boxes)
{
    ProjectState state { boxes.copyData() };

    for (const auto& info : projectProperties())
        state.set (info.key, settings.getVar (info.key));

    return state;
}

std::optional<ProjectState> ProjectState::fromText (const juce::String& text, juce::String* whyNot)
{
    // Returns the empty result itself, so that each failure can give its reason and leave in one
    // statement.
    const auto refuse = [whyNot] (const juce::String& reason)
    {
        if (whyNot != nullptr)
            *whyNot = reason;

        return std::nullopt;
    };

    const auto attributes = readRootAttributes (text);

    if (! attributes)
        return refuse ("It is not a project's text.");

    ProjectState state;

    // A text without boxes is no error: `launchpadData` stays void, and `overlay` then keeps the
    // boxes it has.
    if (const auto data = attributes->find (dataAttribute); data != attributes->end())
    {
        juce::var parsed;
        auto cutDeepValues = false;

        if (const auto parsing = parseJson (data->second, parsed, cutDeepValues); parsing.failed())
            return refuse ("Its boxes cannot be read: " + parsing.getErrorMessage());

        auto boxes = readLaunchpadData (parsed, state.notes);

        if (! boxes)
            return refuse ("It holds no pages of boxes.");

        state.launchpadData = std::move (*boxes);

        if (cutDeepValues)
            state.notes.add ("Values nested too deeply were left out");
    }

    // A project without notes must not show those of the project before it.
    state.set (setting::projectNotes, defaultProjectNotes);

    // Runs after the default notes are set, so stored notes replace them. A missing or refused
    // value leaves the property as it was.
    for (const auto& info : projectProperties())
        if (const auto stored = attributes->find (info.id.toString()); stored != attributes->end())
            if (const auto value = info.admit (stored->second))
                state.set (info.key, info.key == setting::fileName ? juce::var (storedFileName (*value)) : *value);

    if (const auto hasFile = attributes->find (hasFileAttribute); hasFile != attributes->end())
        state.hasFile = readBool (hasFile->second, false);

    return state;
}

juce::String ProjectState::toText() const
{
    // Copying a `juce::var` shares its objects, so without the clone the path changes below would
    // reach this state's own boxes.
    auto data = launchpadData.clone();
    const auto folder = resolveStoredPath (get (setting::docFolder));

    // An unset property is void and reads as false, so a state without this setting writes
    // absolute paths.
    if (get (setting::relativePaths))
        makeBoxPathsRelative (data, folder);
    else
        makeBoxPathsAbsolute (data, folder);

    juce::XmlElement root (rootName);
    root.setAttribute (dataAttribute, toJson (data));
    root.setAttribute (versionAttribute, formatVersion);

    for (const auto& [index, value] : properties)
        root.setAttribute (settingsTable()[index].id, toXmlText (value.toString()));

    // After the project's settings, which every version writes in the same order.
    if (hasFile)
        root.setAttribute (hasFileAttribute, *hasFile);

    return root.toString();
}

void ProjectState::moveTo (const juce::File& projectFile)
{
    // Must come before `docFolder` changes, as relative paths count from the old folder. Moving
    // from /one to /two, "a.wav" has to become /one/a.wav; in the other order it would point into
    // /two.
    makeBoxPathsAbsolute (launchpadData, resolveStoredPath (get (setting::docFolder)));
    set (setting::docFolder, toStoredPath (projectFile.getParentDirectory()));
    set (setting::fileName, toStoredFileName (projectFile));
    hasFile = true;
}

void ProjectState::overlay (const ProjectState& other)
{
    if (! other.launchpadData.isVoid())
    {
        launchpadData = other.launchpadData.clone();
        // The notes describe the boxes they were read with, so the two are replaced together.
        notes = other.notes;
    }

    for (const auto& [index, value] : other.properties)
        properties[index] = value;

    // Unset differs from false here: false overrides the present value, unset leaves it.
    if (other.hasFile)
        hasFile = other.hasFile;
}

juce::var ProjectState::get (SettingKey key) const
{
    const auto found = properties.find (key.index);
    return found != properties.end() ? found->second : juce::var();
}

} // namespace quarvel
