#pragma once

#include <span>

namespace quarvel
{
/** One sound of the built-in kit. Its audio is rendered from a soundfont when QUARVEL is built. */
struct DrumPackEntry
{
    int note;              ///< General MIDI percussion note.
    const char* shortName; ///< At most five characters.
    const char* longName;
    const char* category;
    double releaseSeconds = 1.0;

    /** The embedded Ogg Vorbis file. */
    std::span<const char> oggData() const;
};

struct DrumPack
{
    const char* name;
    std::span<const DrumPackEntry> entries; ///< In note order.
};

const DrumPack& getDefaultDrumPack();
} // namespace quarvel
