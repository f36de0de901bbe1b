#pragma once

#include "core/events/EventEmitter.h"
#include "core/settings/SettingKeys.h"

#include <juce_data_structures/juce_data_structures.h>

#include <atomic>
#include <type_traits>

namespace quarvel
{

/** The settings tree of one instance, with an atomic copy of every number and flag in it.

    The message thread sets values and is told of changes. Any thread reads numbers and flags without waiting, and any
    but the audio thread reads texts and records.
*/
class Settings : private juce::Timer
{
public:
    Settings();
    ~Settings() override;

    /** A record comes back as a deep copy. */
    template <typename Value>
    Value get (Setting<Value> key) const
    {
        if constexpr (std::is_same_v<Value, bool>)
            return copies[key.index].value != 0.0;
        else if constexpr (std::is_arithmetic_v<Value>)
            return static_cast<Value> (copies[key.index].value.load());
        else if constexpr (std::is_same_v<Value, juce::String>)
            return getVar (key).toString();
        else
            return getVar (key);
    }

    /** Keeps the value within the setting's rules, and tells the listeners if it changed. */
    template <typename Value>
    void set (Setting<Value> key, const std::type_identity_t<Value>& value)
    {
        setVar (key, value);
    }

    /** Takes effect for every reader at once; the tree and the listeners catch up on the message thread. */
    template <typename Value>
    void setFromAudioThread (Setting<Value> key, std::type_identity_t<Value> value) noexcept
    {
        static_assert (std::is_arithmetic_v<Value>);
        storeCopy (key, static_cast<double> (value));
    }

    juce::var getVar (SettingKey) const;
    void setVar (SettingKey, const juce::var&);

    /** Calls the function on the message thread after any of these settings has changed. */
    Subscription watch (std::vector<SettingKey> keys, std::function<void()> onChange);

    EventEmitter<SettingKey> changes;

private:
    struct AtomicCopy
    {
        std::atomic<double> value { 0.0 };
        std::atomic<bool> aheadOfTree { false };
    };

    void storeCopy (SettingKey, double value) noexcept;
    void storeInTree (const SettingInfo&, const juce::var& value);
    void timerCallback() override;

    juce::ValueTree tree { "settings" };
    juce::CriticalSection treeLock;
    std::vector<AtomicCopy> copies;
};

} // namespace quarvel
