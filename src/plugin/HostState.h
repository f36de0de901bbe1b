#pragma once

#include "core/events/EventEmitter.h"
#include "core/project/ProjectState.h"

#include <juce_events/juce_events.h>

#include <memory>

namespace quarvel
{
class Context;

/** Lets a host save and restore on whatever thread it likes, although the project belongs to the message thread.

    A state restored elsewhere waits here until the message thread has applied all of it. Until then a save returns
    that state, so the host never gets the old project back, or half of each.
*/
class HostState : private juce::AsyncUpdater
{
public:
    /** Both are called on the message thread: `apply` with a restored state, and `onEdited` whenever the project has
        come to differ from what the host last saved or restored. */
    HostState (Context&, std::function<void (const ProjectState&)> apply, std::function<void()> onEdited);
    ~HostState() override;

    ProjectState save() const;
    void restore (const ProjectState&);

private:
    void handleAsyncUpdate() override;
    void reportEdit();

    Context& context;
    const std::function<void (const ProjectState&)> applyState;
    const std::function<void()> notifyHost;
    bool isApplying = false;

    juce::CriticalSection lock;
    std::shared_ptr<const ProjectState> pending;

    Subscription boxEdits, settingEdits;
};

} // namespace quarvel
