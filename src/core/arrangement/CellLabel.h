#pragma once

#include <juce_core/juce_core.h>

namespace quarvel
{
/** Breaks a name into lines of about five characters for the arranger's narrow cells. */
juce::String wrapCellText (const juce::String& text);
} // namespace quarvel
