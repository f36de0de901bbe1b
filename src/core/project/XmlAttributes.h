#pragma once

#include <juce_core/juce_core.h>

#include <map>
#include <optional>

namespace quarvel
{

using XmlAttributes = std::map<juce::String, juce::String>;

/** The attributes of an XML document's root element; nothing when its start tag is malformed or cut short.

    A project keeps its whole model in one heavily escaped attribute. juce::XmlDocument takes quadratic time over
    such a value, and would also expand entities that a hostile file defines and recurse into its children.
*/
std::optional<XmlAttributes> readRootAttributes (const juce::String& document);

/** A text with the control characters that XML 1.0 forbids, even as references, moved to stand-ins in the private use
    area, which readRootAttributes turns back. It also reads them as the references that older versions wrote. Stray
    bytes become their stand-ins, as in every stored text. */
juce::String toXmlText (const juce::String&);

} // namespace quarvel
