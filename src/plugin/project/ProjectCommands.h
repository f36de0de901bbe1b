#pragma once

#include "core/project/ProjectFile.h"
#include "samples/jobs/JobRunner.h"

#include <juce_events/juce_events.h>

namespace quarvel
{
class Context;
class OrvAudioProcessor;

/** New, open and save, once the file is known. Questions and errors go through the processor's hooks. Message thread.

    Until a command has succeeded, the open project, its name and what it plays stay as they were. A project file of
    the usual size is read at once; a larger one on a thread of its own, behind the spinner.
*/
class ProjectCommands : private juce::Timer
{
public:
    explicit ProjectCommands (OrvAudioProcessor&);

    /** Where "docFolder" and "fileName" say the project is. */
    juce::File currentFile() const;

    /** Whether Save may replace the current file without asking. */
    bool canSaveInPlace() const;

    void newProject();
    /** Opens at once, or once a large file has been read; meanwhile a second request is ignored. */
    void openProjectFile (const juce::File&);
    void reopenProject();

    /** Writes the project without asking, and makes that file the project's own. */
    void saveProject (const juce::File&);

    /** True from opening a project until its samples are loaded. */
    bool isLoading() const { return isTimerRunning(); }

private:
    void openContent (const juce::File&, const std::optional<ProjectFileContent>&, const juce::String& reason);
    void loadData (const juce::File&, const juce::String& text);
    void reportUnreadableFile (const juce::String& reason = {});
    void adoptFile (const juce::File&);
    void adoptHostTempo();
    void timerCallback() override;

    OrvAudioProcessor& processor;
    Context& context;
    JobRunner reader { "Project reader" };

    JUCE_DECLARE_WEAK_REFERENCEABLE (ProjectCommands)
};

} // namespace quarvel
