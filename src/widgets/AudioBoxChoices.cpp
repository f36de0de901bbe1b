/*
 * Fills selection widgets with the values a box can take, and supplies the ranges for its volume
 * and pan knobs. The functions share no state; each adds to the widget it is given and does not
 * clear it first.
 */
#include "widgets/AudioBoxChoices.h"

#include "core/model/Box.h"
#include "core/model/BoxIds.h"
#include "music-tools/Keys.h"
#include "samples/InstrumentCategories.h"
#include "widgets/kx/inputs/Knob.h"
#include "widgets/kx/pickers/Select.h"

namespace quarvel
{

void addOutputPairs (kx::Select& select, const std::function<bool (int pair)>& isAvailable)
{
    // Pairs count from zero and channels from one, so pair 3 reads "7 / 8". An unavailable pair is
    // still added, with the same id.
    for (int pair = 0; pair < numOutputPairs; ++pair)
        select.addItem (
            juce::String (2 * pair + 1) + " / " + juce::String (2 * pair + 2) + (isAvailable (pair) ? "" : " !"), pair);
}

void addInstrumentCategories (kx::SearchableSelect& select)
{
    // The id is the category's own code, not its position, so the order of the table can change
    // freely.
    for (const auto& category : instrumentCategories())
        select.addItem (category.name, category.code);
}

void addKeys (kx::Select& select)
{
    select.addItem ("-", 0);

    for (const auto& key : keyTable())
        select.addItem (key.name, key.code);
}

void addLoopGroups (kx::Select& select)
{
    for (int group = 1; group <= numGroups; ++group)
        select.addItem (juce::String (group), group);
}

void addLoopLengths (kx::Select& select)
{
    // A length between the listed steps, such as 14, has no item to show it.
    for (const auto bars : { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16, 24, 32 })
        select.addItem (juce::String (bars), bars);
}

kx::KnobOptions volumeKnobOptions()
{
    return { .label = "Vol",
             .tooltip = "Volume",
             .range = { 0, Box::maxVolume },
             .defaultValue = 100,
             .format = { .suffix = "%" } };
}

kx::KnobOptions panKnobOptions()
{
    return { .label = "Pan",
             .tooltip = "Pan",
             .range = { -Box::maxPan, Box::maxPan },
             .format = { .suffix = "%" },
             .arc = kx::KnobArc::fromTop };
}

} // namespace quarvel
