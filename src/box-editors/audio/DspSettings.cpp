/*
 * Translates between a box's stored conversion values and what the editor's knobs show. An absent
 * setting travels as an empty optional one way and as a void var the other, so "off" stays
 * distinct from a value of 0.
 */
#include "box-editors/audio/DspSettings.h"

#include "core/model/Box.h"

namespace quarvel
{
namespace
{
constexpr double centsPerSemitone = 100.0;
constexpr double maxFineTune = 0.499;

template <typename Number>
juce::var valueOrVoid (std::optional<Number> setting)
{
    return setting ? juce::var (*setting) : juce::var();
}
} // namespace

DspSettings DspSettings::fromBox (const Box& box)
{
    DspSettings settings;
    settings.lowPass = box.lowPass();
    settings.highPass = box.highPass();

    // Wider than the knobs reach: a tempo conversion may have gone further, and must survive a change of filter.
    if (box.has (boxKey::tempoRatio))
        settings.tempoRatio = box.tempoRatio();

    if (box.has (boxKey::transpose))
        settings.transpose = box.transpose();

    return settings;
}

juce::NamedValueSet DspSettings::toValues() const
{
    return { { boxKey::lpf, valueOrVoid (lowPass) },
             { boxKey::hpf, valueOrVoid (highPass) },
             { boxKey::tempoRatio, valueOrVoid (tempoRatio) },
             { boxKey::transpose, valueOrVoid (transpose) } };
}

Pitch Pitch::fromTranspose (double transpose)
{
    // Rounds to the nearest semitone, so cents can be negative: 2.7 becomes 3 semitones and -30
    // cents.
    const auto whole = std::round (transpose);
    return { static_cast<int> (whole), static_cast<int> (std::lround ((transpose - whole) * centsPerSemitone)) };
}

double Pitch::getTranspose() const
{
    // At 3 semitones and 50 cents this gives 3.499, which reads back as 3 and 50. An exact 3.5
    // would round to 4 and -50, and both knobs would jump.
    return semitones + std::clamp (cents / centsPerSemitone, -maxFineTune, maxFineTune);
}

} // namespace quarvel
