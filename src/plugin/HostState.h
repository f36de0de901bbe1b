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
class HostState : private juce::AsyncUpdater, private juce::Timer
{
public:
    /** Both are called on the message thread: `apply` with a restored state, and `onEdited` once the project has come
       to differ from what the host last saved or restored, while the message thread is one of the host's own. */
    HostState (Context&, std::function<void (const ProjectState&)> apply, std::function<void()> onEdited);
    ~HostState() override;

    ProjectState save() const;
    void restore (const ProjectState&);

    /** A state that could not be read at all, which the host gets back as it came until the project is changed or
        another state is restored. Any thread. */
    void keepUnread (juce::MemoryBlock);
    std::optional<juce::MemoryBlock> unreadState() const;

    /** Message thread: the project now differs from what the host holds, though nothing in it was edited. */
    void reportEdit();

private:
    void handleAsyncUpdate() override;
    void timerCallback() override;
    void tellHostOnItsThread();

    Context& context;
    const std::function<void (const ProjectState&)> applyState;
    const std::function<void()> notifyHost;
    bool isApplying = false;
    bool editUnreported = false;

    juce::CriticalSection lock;
    std::shared_ptr<const ProjectState> pending;
    std::optional<juce::MemoryBlock> unread;

    Subscription boxEdits, settingEdits;
};

} // namespace quarvel
