#pragma once

#include "core/project/ProjectState.h"
#include "core/voices/SampleSlot.h"

namespace quarvel
{
class Box;
class Context;

/** Gathers a project into one folder: each box's audio as it sounds, and a project file that points to it.

    It is made on the message thread and copies what it needs, so `run` may be called on any thread and the open
    project never changes.
*/
class ProjectExporter
{
public:
    struct Outcome
    {
        int exported = 0;
        int failed = 0;
        juce::Result projectFile = juce::Result::ok();
    };

    /** The export folder is made inside `parentFolder`, and named after the project. */
    ProjectExporter (const Context&, const juce::File& parentFolder, const juce::String& projectName);

    /** Audio files that are there already stay, and the new ones are numbered. The project file is replaced. */
    Outcome run();

    const juce::File folder;
    const juce::File projectFile;

private:
    bool exportBox (const Box&, const SampleSlot&);

    ProjectState state;
    float gain;
    std::map<int, SampleSlotPtr> slots; // by box id
};

} // namespace quarvel
