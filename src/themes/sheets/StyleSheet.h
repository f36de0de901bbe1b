#pragma once

#include "themes/styles/StyleMap.h"
#include "themes/styles/Variants.h"

#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <array>
#include <functional>
#include <type_traits>
#include <vector>

// A sheet is a list of rules, each saying which fields of which records take which values. Rules apply in order, so
// the general ones come first and the exceptions after them.
namespace quarvel::kx::sheets
{
/** Lets a sheet mix ARGB literals with computed colours. */
struct Ink
{
    Ink (juce::uint32 argb) : colour (argb) {}
    Ink (juce::Colour computed) : colour (computed) {}

    juce::Colour colour;
};

/** A field of a record and its new value. */
template <typename Record>
struct Change
{
    template <typename Value, typename Owner>
    Change (Value Owner::*field, std::type_identity_t<Value> value)
        : apply ([=] (Record& record, std::size_t) { record.*field = value; })
    {
    }

    template <typename Owner>
    Change (juce::Colour Owner::*field, juce::uint32 argb) : Change (field, juce::Colour (argb))
    {
    }

    /** One colour for each state, in the order of the states. */
    template <typename Owner, std::size_t numStates>
    Change (juce::Colour Owner::*field, const Ink (&inks)[numStates])
        : apply ([field, byState = std::to_array (inks)] (Record& record, std::size_t state)
                 { record.*field = byState.at (state).colour; })
    {
    }

    std::function<void (Record&, std::size_t state)> apply;
};

/** In a rule, stands for all variants or all states. */
inline constexpr struct Every
{
} every;

/** The variants or the states that a rule is about. */
template <typename Key>
class Selector
{
public:
    Selector (Every) {}
    Selector (Key key) : keys { key } {}
    Selector (std::initializer_list<Key> several) : keys (several) {}

    bool matches (Key key) const { return keys.empty() || std::ranges::find (keys, key) != keys.end(); }

private:
    std::vector<Key> keys;
};

template <typename Variant, typename State, typename Record>
struct StateRule
{
    Selector<Variant> variants;
    Selector<State> states;
    std::vector<Change<Record>> changes;
};

template <typename Variant, typename Record>
struct Rule
{
    Selector<Variant> variants;
    std::vector<Change<Record>> changes;
};

/** Gives every variant up to the last one a default record. */
template <typename Variant, typename Record>
void resetRecords (StyleMap<Variant, Record>& map, Variant lastVariant)
{
    for (int variant = 0; variant <= static_cast<int> (lastVariant); ++variant)
        map[static_cast<Variant> (variant)] = Record();
}

/** Gives every variant up to the last one a default record in every state up to the last one. */
template <typename Variant, typename State, typename Record>
void resetRecords (StateStyleMap<Variant, State, Record>& map, Variant lastVariant, State lastState)
{
    for (int variant = 0; variant <= static_cast<int> (lastVariant); ++variant)
        resetRecords (map[static_cast<Variant> (variant)], lastState);
}

template <typename Variant, typename Record>
void applyRules (StyleMap<Variant, Record>& map, const std::vector<Rule<Variant, Record>>& rules)
{
    for (const auto& rule : rules)
        for (auto& [variant, record] : map)
            if (rule.variants.matches (variant))
                for (const auto& change : rule.changes)
                    change.apply (record, 0);
}

template <typename Variant, typename State, typename Record>
void applyStateRules (StateStyleMap<Variant, State, Record>& map,
                      const std::vector<StateRule<Variant, State, Record>>& rules)
{
    for (const auto& rule : rules)
        for (auto& [variant, states] : map)
            for (auto& [state, record] : states)
                if (rule.variants.matches (variant) && rule.states.matches (state))
                    for (const auto& change : rule.changes)
                        change.apply (record, static_cast<std::size_t> (state));
}
} // namespace quarvel::kx::sheets
