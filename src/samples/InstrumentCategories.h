#pragma once

#include <juce_core/juce_core.h>

#include <span>

namespace quarvel
{
/** A kind of instrument that the user can give a box. The code is stored in the box's "instrument". */
struct InstrumentCategory
{
    int code;
    const char* name;
};

/** Every category, in the order that selects list them. */
std::span<const InstrumentCategory> instrumentCategories();

/** "Unknown" for a code that is not in the list. */
juce::String instrumentCategoryName (int code);

/** The category code for one of the file-name analyser's finer types; 0, "Other", when it has none. */
int instrumentCodeForType (int analyserType);
} // namespace quarvel
