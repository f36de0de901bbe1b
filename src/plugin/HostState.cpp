#include "plugin/HostState.h"

#include "core/Context.h"

namespace quarvel
{

HostState::HostState (Context& instance, std::function<void (const ProjectState&)> apply)
    : context (instance), applyState (std::move (apply))
{
}

HostState::~HostState()
{
    cancelPendingUpdate();
}

ProjectState HostState::save() const
{
    // Holding the lock keeps a restore from beginning half-way through the copy.
    const juce::ScopedLock guard (lock);
    auto state = ProjectState::capture (context.settings, context.boxes);

    if (pending != nullptr)
        state.overlay (*pending);

    return state;
}

void HostState::restore (const ProjectState& state)
{
    {
        const juce::ScopedLock guard (lock);

        // A state may be partial, so it goes on top of one that is still waiting.
        ProjectState combined;

        if (pending != nullptr)
            combined.overlay (*pending);

        combined.overlay (state);
        pending = std::make_shared<const ProjectState> (std::move (combined));
    }

    triggerAsyncUpdate();

    if (juce::MessageManager::existsAndIsCurrentThread())
        handleUpdateNowIfNeeded();
}

void HostState::handleAsyncUpdate()
{
    const auto state = [this]
    {
        const juce::ScopedLock guard (lock);
        return pending;
    }();

    if (state == nullptr)
        return;

    applyState (*state);

    const juce::ScopedLock guard (lock);

    if (pending == state)
        pending.reset();
}

} // namespace quarvel
