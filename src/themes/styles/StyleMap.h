#pragma once

#include <map>

namespace quarvel::kx
{
/** Style records by key. Reading never changes the map, so a finished theme can be shared between threads, and a
    record keeps its address for as long as its theme lives. */
template <typename Key, typename Record>
class StyleMap
{
public:
    /** The record under this key, or a default record if the sheets define none. */
    const Record& operator[] (Key key) const
    {
        if (const auto* record = find (key))
            return *record;

        static const Record fallback;
        return fallback;
    }

    /** For the sheets: the record under this key, added if it is missing. */
    Record& operator[] (Key key) { return records[key]; }

    const Record* find (Key key) const
    {
        const auto found = records.find (key);
        return found != records.end() ? &found->second : nullptr;
    }

    auto size() const { return records.size(); }
    auto begin() { return records.begin(); }
    auto end() { return records.end(); }
    auto begin() const { return records.begin(); }
    auto end() const { return records.end(); }

private:
    std::map<Key, Record> records;
};

/** Read as `map[variant][state]`. */
template <typename Variant, typename State, typename Record>
using StateStyleMap = StyleMap<Variant, StyleMap<State, Record>>;
} // namespace quarvel::kx
