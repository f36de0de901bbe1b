#pragma once

#include <juce_core/juce_core.h>

#include <algorithm>
#include <functional>
#include <list>
#include <thread>
#include <utility>

namespace quarvel
{

/** Keeps a listener subscribed for as long as it lives. Declare it after everything the listener uses. */
class [[nodiscard]] Subscription
{
public:
    Subscription() = default;
    explicit Subscription (std::function<void()> removeListener) : remove (std::move (removeListener)) {}
    Subscription (Subscription&& other) noexcept : remove (std::exchange (other.remove, nullptr)) {}
    ~Subscription() { unsubscribe(); }

    Subscription& operator= (Subscription&& other) noexcept
    {
        unsubscribe();
        remove = std::exchange (other.remove, nullptr);
        return *this;
    }

    /** When this returns, the listener is not running on another thread and will not be called again. */
    void unsubscribe()
    {
        if (const auto removeListener = std::exchange (remove, nullptr))
            removeListener();
    }

    bool isSubscribed() const noexcept { return remove != nullptr; }

private:
    std::function<void()> remove;
};

/** A list of listeners that are called in the order they subscribed, on the thread that publishes.

    Any thread may publish, the audio thread included: publishing never allocates or frees, and no lock is held while
    a listener runs. Listeners may publish, subscribe and unsubscribe. The emitter outlives its subscriptions.
*/
template <typename... Args>
class EventEmitter
{
public:
    using Callback = std::function<void (Args...)>;

    Subscription subscribe (Callback callback)
    {
        jassert (callback != nullptr);

        Entries added;
        auto& entry = added.emplace_back (std::move (callback));

        const juce::ScopedLock guard (lock);
        entry.id = nextId++;
        entries.splice (entries.end(), added);

        return Subscription ([this, &entry] { unsubscribe (entry); });
    }

    /** Listeners that subscribe meanwhile do not get this event. */
    void publish (Args... args)
    {
        Delivery delivery (*this);

        while (auto* entry = delivery.advance())
            entry->callback (args...);
    }

private:
    struct Entry
    {
        explicit Entry (Callback listener) : callback (std::move (listener)) {}

        Callback callback;
        juce::int64 id = 0;
        bool removed = false;
    };

    using Entries = std::list<Entry>;

    /** A publish in progress. These form a list through the publishers' stacks, which tells who is being called. */
    struct Delivery
    {
        explicit Delivery (EventEmitter& owner) : emitter (owner)
        {
            const juce::ScopedLock guard (emitter.lock);
            endId = emitter.nextId;
            position = emitter.entries.end();
            next = std::exchange (emitter.deliveries, this);
        }

        ~Delivery()
        {
            const juce::ScopedLock guard (emitter.lock);
            auto** link = &emitter.deliveries;

            while (*link != this)
                link = &(*link)->next;

            *link = next;
        }

        Entry* advance()
        {
            const juce::ScopedLock guard (emitter.lock);
            const auto end = emitter.entries.end();

            position = std::find_if (position == end ? emitter.entries.begin() : std::next (position), end,
                                     [this] (const Entry& entry) { return ! entry.removed && entry.id < endId; });

            return position == end ? nullptr : &*position;
        }

        EventEmitter& emitter;
        const std::thread::id thread = std::this_thread::get_id();
        typename Entries::iterator position;
        juce::int64 endId = 0;
        Delivery* next = nullptr;
    };

    void unsubscribe (Entry& entry)
    {
        const auto id = entry.id;

        {
            const juce::ScopedLock guard (lock);
            entry.removed = true;
        }

        while (isRunning (id, std::this_thread::get_id()))
            std::this_thread::yield();

        // A listener that removes itself is still running, and is left for a later sweep. The rest is freed here,
        // outside the lock.
        Entries finished;
        const juce::ScopedLock guard (lock);

        for (auto it = entries.begin(); it != entries.end();)
            if (const auto candidate = it++; candidate->removed && ! isRunning (candidate->id))
                finished.splice (finished.end(), entries, candidate);
    }

    bool isRunning (juce::int64 id, std::thread::id ignoredThread = {}) const
    {
        const juce::ScopedLock guard (lock);

        for (auto* delivery = deliveries; delivery != nullptr; delivery = delivery->next)
            if (delivery->thread != ignoredThread && delivery->position != entries.end()
                && delivery->position->id == id)
                return true;

        return false;
    }

    juce::CriticalSection lock;
    Entries entries;
    Delivery* deliveries = nullptr;
    juce::int64 nextId = 0;
};

} // namespace quarvel
