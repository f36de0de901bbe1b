// Built into the plug-in alone: what watches over the plug-in from the moment the host loads it to the moment the host
// unloads it.
#include "plugin/UnansweredDisplay.h"

namespace
{
// JUCE's wrapper opens its display, and may wait for the thread that opens it, before the plug-in makes anything.
const quarvel::UnansweredDisplayWatch unansweredDisplayWatch;
} // namespace
