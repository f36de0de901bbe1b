/*
 * Holds the settings table and turns a value of any type into one that its row may hold. Rows are
 * appended while the keys are declared, and each key is the index of its row.
 */
#include "core/settings/Setting.h"

#include "core/Values.h"

namespace quarvel
{
namespace
{
std::vector<SettingInfo>& table()
{
    // Built on first use, because keys are declared during static initialisation, when a plain
    // global might not exist yet.
    static std::vector<SettingInfo> rows;
    return rows;
}
} // namespace

std::optional<juce::var> SettingInfo::admit (const juce::var& value) const
{
    if (fallback.isString())
        return value.toString();

    if (fallback.isBool())
        return readBool (value, false);

    if (! isNumeric())
        return value.clone();

    // What is no number, NaN included, is the default, as it is in a box.
    const auto number = readNumber (value);

    if (! number)
        return fallback;

    // Checked before the limits, which would otherwise turn a tempo of 0 into 1.
    if (rules.positive && *number <= 0.0)
        return {};

    const auto limited = std::clamp (*number, rules.min, rules.max);
    return fallback.isInt() ? juce::var (static_cast<int> (limited)) : juce::var (limited);
}

const std::vector<SettingInfo>& settingsTable()
{
    return table();
}

SettingKey addToSettingsTable (const juce::String& name, const juce::var& fallback, SettingRules rules)
{
    const SettingKey key { table().size() };
    table().push_back ({ key, name, fallback, rules });
    return key;
}

} // namespace quarvel
