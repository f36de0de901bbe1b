#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace quarvel
{

/** What a setting may hold, and whether it is saved. */
struct SettingRules
{
    double min = std::numeric_limits<int>::min();
    double max = std::numeric_limits<int>::max();
    bool positive = false; ///< zero and less are ignored instead of limited
    bool project = false;  ///< travels in project files and the host's state
};

/** Names one row of the settings table. */
struct SettingKey
{
    bool operator== (const SettingKey&) const = default;

    size_t index = 0;
};

/** A key that knows the type of its value. */
template <typename Value>
struct Setting : SettingKey
{
};

/** One row of the settings table. */
struct SettingInfo
{
    bool isNumeric() const { return fallback.isInt() || fallback.isBool() || fallback.isDouble(); }

    /** A value of any type as this setting would hold it; nothing for a value that it ignores. */
    std::optional<juce::var> admit (const juce::var& value) const;

    SettingKey key;
    juce::Identifier id;
    juce::var fallback; ///< the first value, which also fixes the type
    SettingRules rules;
};

/** Every setting, in the order of SettingKeys.h. */
const std::vector<SettingInfo>& settingsTable();

SettingKey addToSettingsTable (const juce::String& name, const juce::var& fallback, SettingRules);

template <typename Value>
Setting<Value> declareSetting (const juce::String& name, const Value& fallback, SettingRules rules = {})
{
    return { addToSettingsTable (name, fallback, rules) };
}

/** A numbered family. The "#" in the name counts from 1, the array from 0. */
template <size_t count, typename Value>
std::array<Setting<Value>, count> declareSettings (const juce::String& name, const std::array<Value, count>& fallbacks,
                                                   SettingRules rules = {})
{
    std::array<Setting<Value>, count> family;

    for (size_t i = 0; i < count; ++i)
        family[i] = declareSetting (name.replace ("#", juce::String (i + 1)), fallbacks[i], rules);

    return family;
}

} // namespace quarvel
