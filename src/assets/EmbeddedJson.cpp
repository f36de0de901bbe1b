/*
 * Finds an embedded file by its original name and parses it.
 */
#include "assets/EmbeddedJson.h"

#include <JsonData.h>

namespace quarvel
{
juce::var getEmbeddedJson (juce::StringRef fileName)
{
    for (int i = 0; i < JsonData::namedResourceListSize; ++i)
    {
        if (fileName == juce::StringRef (JsonData::originalFilenames[i]))
        {
            // Both lists share an index: one holds file names, the other the identifiers that
            // getNamedResource expects.
            int size = 0;
            const auto* text = JsonData::getNamedResource (JsonData::namedResourceList[i], size);
            return juce::JSON::parse (juce::String::fromUTF8 (text, size));
        }
    }

    return {};
}
} // namespace quarvel
