#include "samples/conversion/ConversionSettings.h"

#include "core/Digest.h"
#include "core/files/FilesystemPath.h"
#include "core/files/StoredPaths.h"
#include "core/model/Box.h"

namespace quarvel
{
namespace
{
/** The box's reading of a setting that it holds. */
template <typename Number>
std::optional<Number> ifPresent (const Box& box, const juce::Identifier& key, double reading)
{
    return box.has (key) ? std::optional (static_cast<Number> (reading)) : std::nullopt;
}

template <typename Value>
juce::String marker (const char* letter, const std::optional<Value>& value)
{
    using Written = std::conditional_t<std::is_integral_v<Value>, int, double>;
    return value ? letter + juce::String ((Written) *value) : juce::String();
}

/** JUCE gives whole seconds on some systems, which would miss a file saved twice within one. */
juce::int64 modificationMillis (const juce::File& file)
{
    using namespace std::chrono;

    if (! file.existsAsFile())
        return 0;

    std::error_code error;
    const auto written = std::filesystem::last_write_time (toFilesystemPath (file), error);
    const auto exact = floor<milliseconds> (written.time_since_epoch());
    const auto fraction = error ? 0 : (exact - floor<seconds> (exact)).count();
    return file.getLastModificationTime().toMilliseconds() / 1000 * 1000 + fraction;
}

// Counts up whenever the stretch of the same audio with the same settings comes out otherwise, so that no file cached
// by an earlier version is taken for what this one makes: 2 keeps the attacks as they were, 3 turns down what a
// transposition smears ahead of them, 4 keeps a repeating loop's downbeat over a sustained sound, which the stretch
// smeared into the end of each pass.
constexpr int stretchRevision = 4;

juce::String describeStretch (const juce::String& path, const SampleSource& source)
{
    return path + "M" + juce::String (modificationMillis (source.file)) + marker ("P", source.settings.transpose)
           + marker ("T", source.settings.tempoRatio) + (source.settings.repeats ? "R" : "");
}
} // namespace

ConversionSettings ConversionSettings::fromBox (const Box& box)
{
    return { .tempoRatio = ifPresent<double> (box, boxKey::tempoRatio, box.tempoRatio()),
             .transpose = ifPresent<float> (box, boxKey::transpose, box.transpose()),
             .stretch = ifPresent<double> (box, boxKey::stretch, box.speed()),
             .lpf = box.lowPass(),
             .hpf = box.highPass(),
             .repeats = box.kind() == BoxKind::loop && box.loops() };
}

FilterMode ConversionSettings::getFilterMode() const
{
    if (lpf == hpf)
        return FilterMode::none;

    if (lpf && hpf)
        return *lpf > *hpf ? FilterMode::bandPass : FilterMode::bandStop;

    return lpf ? FilterMode::lowPass : FilterMode::highPass;
}

juce::String makeConversionDescriptor (const SampleSource& source)
{
    return describeStretch (source.file.getFullPathName(), source) + "V" + juce::String (stretchRevision);
}

juce::StringArray makeOldConversionDescriptors (const SampleSource& source)
{
    // The first revision left its number out of the name, and before loops that repeat were stretched as such, one
    // was named as a sample of the same stretch.
    constexpr int firstMarkedRevision = 2;
    const auto path = source.file.getFullPathName();
    juce::StringArray descriptors { describeStretch (path, source) };

    if (source.settings.repeats)
    {
        auto unmarked = source;
        unmarked.settings.repeats = false;
        descriptors.add (describeStretch (path, unmarked));
    }

    for (int revision = firstMarkedRevision; revision < stretchRevision; ++revision)
        descriptors.add (descriptors[0] + "V" + juce::String (revision));

    return descriptors;
}

juce::String makeSlotDescriptor (const SampleSource& source)
{
    const auto& settings = source.settings;
    return describeStretch (toStoredPath (source.file), source) + marker ("S", settings.stretch)
           + marker ("L", settings.lpf) + marker ("H", settings.hpf);
}

juce::String makeSlotKey (const SampleSource& source)
{
    return sha256Hex (makeSlotDescriptor (source));
}
} // namespace quarvel
