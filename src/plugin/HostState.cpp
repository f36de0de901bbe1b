#include "plugin/HostState.h"

#include "core/Context.h"

namespace quarvel
{
namespace
{
// How often an edit that the host has not heard of looks for the host's thread.
constexpr int hostThreadPollMs = 250;

/** A host may take calls on its own threads only. JUCE's message thread is one of them while the host runs the loop;
    in a host that does not, the loop runs on JUCE's own thread, which the stand-in may have started. */
bool isHostsOwnThread()
{
    return juce::Thread::getCurrentThread() == nullptr;
}

/** Playing changes the page, and the host itself sets tempo and time signature: neither is work that could be lost. */
std::vector<SettingKey> editedSettings()
{
    const SettingKey performed[] { setting::pageNo, setting::bpm, setting::timeSigNumerator,
                                   setting::timeSigDenominator };
    std::vector<SettingKey> keys;

    for (const auto& info : settingsTable())
        if (info.rules.project && std::ranges::find (performed, info.key) == std::end (performed))
            keys.push_back (info.key);

    return keys;
}
} // namespace

HostState::HostState (Context& instance, std::function<void (const ProjectState&)> apply,
                      std::function<void()> onEdited)
    : context (instance),
      applyState (std::move (apply)),
      notifyHost (std::move (onEdited)),
      boxEdits (context.boxes.changes.subscribe ([this] (BoxModel::Change) { reportEdit(); })),
      settingEdits (context.settings.watch (editedSettings(), [this] { reportEdit(); }))
{
}

HostState::~HostState()
{
    stopTimer();
    cancelPendingUpdate();
}

ProjectState HostState::save() const
{
    // Holding the lock keeps a restore from beginning half-way through the copy.
    const juce::ScopedLock guard (lock);
    auto state = ProjectState::capture (context.settings, context.boxes);
    state.hasFile = context.projectHasFile.load();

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
        unread.reset();
    }

    triggerAsyncUpdate();

    if (juce::MessageManager::existsAndIsCurrentThread())
        handleUpdateNowIfNeeded();
}

void HostState::keepUnread (juce::MemoryBlock state)
{
    const juce::ScopedLock guard (lock);
    unread = std::move (state);
}

std::optional<juce::MemoryBlock> HostState::unreadState() const
{
    const juce::ScopedLock guard (lock);
    return unread;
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

    {
        const juce::ScopedValueSetter applying (isApplying, true);
        applyState (*state);
    }

    const juce::ScopedLock guard (lock);

    if (pending == state)
        pending.reset();
}

void HostState::reportEdit()
{
    if (isApplying)
        return;

    {
        // The project the host gets from now on is the one that was changed.
        const juce::ScopedLock guard (lock);
        unread.reset();
    }

    editUnreported = true;
    tellHostOnItsThread();
}

void HostState::timerCallback()
{
    tellHostOnItsThread();
}

/** The host hears of an edit once, and only on a thread of its own: until the loop runs there, the edit waits. */
void HostState::tellHostOnItsThread()
{
    if (editUnreported && isHostsOwnThread())
    {
        editUnreported = false;
        notifyHost();
    }

    if (! editUnreported)
        stopTimer();
    else if (! isTimerRunning())
        startTimer (hostThreadPollMs);
}

} // namespace quarvel
