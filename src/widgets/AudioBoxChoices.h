#pragma once

#include <functional>

// What the user may choose from for a sample or loop box. Each item's id is the value that the box stores. The views
// that offer these lists size their popups.
namespace quarvel
{
namespace kx
{
class SearchableSelect;
class Select;
struct KnobOptions;
} // namespace kx

/** Offers "1 / 2" to "31 / 32", and marks the pairs that would not be heard. */
void addOutputPairs (kx::Select&, const std::function<bool (int pair)>& isAvailable);

void addInstrumentCategories (kx::SearchableSelect&);

/** Offers no key at all, then the key table. */
void addKeys (kx::Select&);

void addLoopGroups (kx::Select&);

/** In bars. */
void addLoopLengths (kx::Select&);

kx::KnobOptions volumeKnobOptions();
kx::KnobOptions panKnobOptions();

} // namespace quarvel
