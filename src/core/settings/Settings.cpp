/*
 * Keeps numbers and flags twice: as atomic doubles that any thread reads without a lock, and in a
 * locked tree that also holds texts and records. setVar writes both and then tells the listeners.
 * storeCopy writes the atomic alone and raises a flag, which the timer uses to bring the tree and
 * listeners up to date.
 */
#include "core/settings/Settings.h"

namespace quarvel
{
namespace
{
constexpr int catchUpPeriodMs = 30;
}

Settings::Settings() : copies (settingsTable().size())
{
    for (const auto& info : settingsTable())
        setVar (info.key, info.fallback);

    startTimer (catchUpPeriodMs);
}

Settings::~Settings()
{
    stopTimer();
}

juce::var Settings::getVar (SettingKey key) const
{
    const auto& info = settingsTable()[key.index];

    // The copy is a double, so admit turns it back into the row's own type, such as 4.0 into the
    // int 4.
    if (info.isNumeric())
        return info.admit (copies[key.index].value.load()).value_or (info.fallback);

    const juce::ScopedLock guard (treeLock);
    return tree[info.id].clone();
}

void Settings::setVar (SettingKey key, const juce::var& value)
{
    const auto& info = settingsTable()[key.index];
    const auto admitted = info.admit (value);

    if (! admitted)
        return;

    if (info.isNumeric())
        copies[key.index].value = static_cast<double> (*admitted);

    storeInTree (info, *admitted);
}

Subscription Settings::watch (std::vector<SettingKey> keys, std::function<void()> onChange)
{
    return changes.subscribe (
        [keys = std::move (keys), onChange = std::move (onChange)] (SettingKey changed)
        {
            if (std::ranges::find (keys, changed) != keys.end())
                onChange();
        });
}

void Settings::storeCopy (SettingKey key, double value) noexcept
{
    const auto& rules = settingsTable()[key.index].rules;

    if (! std::isfinite (value) || (rules.positive && value <= 0.0))
        return;

    copies[key.index].value = std::clamp (value, rules.min, rules.max);
    // Raised after the value: the other way round, the timer could clear the flag while the old
    // number was still there.
    copies[key.index].aheadOfTree = true;
}

void Settings::storeInTree (const SettingInfo& info, const juce::var& value)
{
    {
        const juce::ScopedLock guard (treeLock);

        if (tree[info.id].equalsWithSameType (value))
            return;

        tree.setProperty (info.id, value, nullptr);
    }

    // Published after the lock is released, so that readers of texts on other threads need not
    // wait for the listeners.
    changes.publish (info.key);
}

void Settings::timerCallback()
{
    // The flag is cleared before the value is read, so a write that comes in between raises it
    // again for the next tick. Several writes within one period reach the listeners as one change.
    for (const auto& info : settingsTable())
        if (copies[info.key.index].aheadOfTree.exchange (false))
            storeInTree (info, getVar (info.key));
}

} // namespace quarvel
