/*
 * Converts a box description between a box, a SampleMetadata and JSON text. The table numberFields
 * drives all three conversions, so a new number needs one row there and a member in the struct.
 * Name, loop and type are not plain numbers and are handled by hand. fromBox fills gaps with
 * fallbacks, whereas fromJson leaves a field empty when its value is not acceptable.
 */
#include "samples/metadata/SampleMetadata.h"

#include "assets/IconCatalogue.h"
#include "core/Palette.h"
#include "core/Values.h"
#include "core/model/Box.h"
#include "music-tools/Tools.h"

namespace quarvel
{
namespace
{
constexpr auto nameKey = "name", loopKey = "loop", typeKey = "type";
constexpr int notANumber = -1; // No field accepts it.
constexpr auto loopType = "loop", sampleType = "sample";

// Ties a JSON key to its member. The fallback serves fromBox, and accepts serves fromJson.
struct NumberField
{
    const char* key;
    std::optional<int> SampleMetadata::*member;
    int fallback;
    bool (*accepts) (int);
    // Looked at by fromBox alone; the JSON functions go by which values are present.
    bool loopsOnly = false;
};

template <int highest>
bool isFromOneTo (int value)
{
    return value >= 1 && value <= highest;
}

bool isIcon (int value)
{
    return juce::isPositiveAndBelow (value, getIconCatalogue().size());
}

bool isCode (int value)
{
    return value >= 0;
}

// In the order they are written.
constexpr NumberField numberFields[] {
    { "icon", &SampleMetadata::icon, 0, isIcon },
    { "color", &SampleMetadata::color, 1, isPaletteIndex },
    { "group", &SampleMetadata::group, 1, isGroup, true },
    { "length", &SampleMetadata::length, 1, isFromOneTo<Box::maxBars>, true },
    { "obpm", &SampleMetadata::obpm, Tools::defaultBpm, isFromOneTo<Box::maxBpm>, true },
    { "instrument", &SampleMetadata::instrument, 0, isCode },
    { "key", &SampleMetadata::key, 0, isCode },
};
} // namespace

SampleMetadata SampleMetadata::fromBox (const juce::var& box, bool asLoop)
{
    SampleMetadata metadata { .name = readText (box[nameKey]), .isLoop = asLoop };

    // Values from the box are stored without a call to accepts, so whoever uses them has to mind
    // the range.
    for (const auto& field : numberFields)
        if (asLoop || ! field.loopsOnly)
            metadata.*field.member = readInt (box[field.key], field.fallback);

    if (asLoop)
        metadata.loop = readBool (box[loopKey], true);

    return metadata;
}

SampleMetadata SampleMetadata::fromJson (const juce::String& text)
{
    const auto object = parseEmbeddedJson (text);
    SampleMetadata metadata;

    // With notANumber as the fallback, a missing number is refused like one out of range and the
    // member stays empty.
    for (const auto& field : numberFields)
        if (const auto number = readInt (object[field.key], notANumber); field.accepts (number))
            metadata.*field.member = number;

    if (const auto embeddedName = readText (object[nameKey]); embeddedName.isNotEmpty())
        metadata.name = embeddedName;

    if (! object[loopKey].isVoid())
        metadata.loop = readBool (object[loopKey], true);

    // Any other type leaves isLoop empty, which keeps an unknown kind apart from a sample.
    if (const auto type = object[typeKey].toString(); type == loopType || type == sampleType)
        metadata.isLoop = type == loopType;

    return metadata;
}

juce::String SampleMetadata::toJson() const
{
    const juce::DynamicObject::Ptr object (new juce::DynamicObject());
    object->setProperty (nameKey, name.value_or (juce::String()));

    for (const auto& field : numberFields)
    {
        if (const auto& number = this->*field.member)
            object->setProperty (field.key, *number);

        // Puts loop right behind the place of obpm, since properties are written in the order they
        // are set. It does not depend on obpm having a value.
        if (field.member == &SampleMetadata::obpm && loop)
            object->setProperty (loopKey, *loop);
    }

    // An unknown kind is written as a sample.
    object->setProperty (typeKey, isLoop.value_or (false) ? loopType : sampleType);
    // Qualified because the member toJson hides the free function.
    return quarvel::toJson (object.get(), true);
}

juce::var parseEmbeddedJson (const juce::String& text)
{
    return text.trimStart().startsWithChar ('{') ? parseJson (text) : juce::var();
}
} // namespace quarvel
