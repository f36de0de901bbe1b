/*
 * Boils the text fields of an audio file down to one FileMetadata. readFileMetadata starts from
 * the fields the reader reports, overlays the description that readFreeFormTag finds, and hands
 * the set to fromFields. That picks between rival fields for the tempo, the meter and the
 * description. A missing field reads as empty text, so its number comes out as 0.
 */
#include "samples/metadata/FileMetadata.h"

#include "core/model/Box.h"
#include "samples/metadata/FieldNames.h"
#include "samples/metadata/FreeFormTags.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace quarvel
{
namespace
{
int tempoOf (const juce::StringPairArray& fields)
{
    // The range is checked before the cast, so NaN and huge values become 0 instead of overflowing
    // an int. The cast truncates: an acid tempo of 99.6 gives 99.
    const auto usable = [] (double tempo) { return tempo >= 1.0 && tempo <= Box::maxBpm ? (int) tempo : 0; };

    if (const auto tempo = usable (fields[field::acidTempo].getDoubleValue()); tempo != 0)
        return tempo;

    // This field is rounded first, so 99.6 gives 100 here.
    return usable (std::round (fields[field::tempo].getDoubleValue()));
}

std::pair<int, int> meterOf (const juce::StringPairArray& fields)
{
    const std::pair acid { fields[field::acidNumerator].getIntValue(), fields[field::acidDenominator].getIntValue() };

    const auto text = fields[field::timeSignature];
    const std::pair written { text.upToFirstOccurrenceOf ("/", false, false).trim().getIntValue(),
                              text.fromFirstOccurrenceOf ("/", false, false).trim().getIntValue() };

    // The written signature only steps in when the acid pair has a zero in it, and only when both
    // of its own halves are positive. Text without a slash, such as "3", yields 3 and 0, so the
    // acid pair is kept.
    return (acid.first == 0 || acid.second == 0) && written.first > 0 && written.second > 0 ? written : acid;
}

juce::String descriptionOf (const juce::StringPairArray& fields, DescriptionOrder order)
{
    // In a file tagged elsewhere this field names the encoder.
    const auto& software = fields[field::infoSoftware];
    const auto softwareDescription = software.trimStart().startsWithChar ('{') ? software : juce::String();

    if (order == DescriptionOrder::infoSoftwareFirst && softwareDescription.isNotEmpty())
        return softwareDescription;

    const auto& description = fields[field::description];
    return description.isNotEmpty() ? description : softwareDescription;
}
} // namespace

FileMetadata FileMetadata::fromFields (const juce::StringPairArray& fields, DescriptionOrder order)
{
    const auto [numerator, denominator] = meterOf (fields);

    return { .tempo = tempoOf (fields),
             .numerator = numerator,
             .denominator = denominator,
             .beats = fields[field::acidBeats].getIntValue(),
             .rootNote = fields[field::acidRootNote].getIntValue(),
             .keySignature = fields[field::keySignature].trim(),
             .json = descriptionOf (fields, order) };
}

FileMetadata readFileMetadata (const juce::File& file, const juce::AudioFormatReader& reader, DescriptionOrder order)
{
    // A copy, because the reader is const and the description may be added below.
    auto fields = reader.metadataValues;

    if (const auto description = readFreeFormTag (file, field::description); description.isNotEmpty())
        fields.set (field::description, description);

    return FileMetadata::fromFields (fields, order);
}
} // namespace quarvel
