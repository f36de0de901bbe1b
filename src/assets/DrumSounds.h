#pragma once

#include <span>

namespace quarvel
{
/** The embedded Ogg Vorbis file of a General MIDI percussion note; empty when the kit has none. */
std::span<const char> getDrumSound (int note);
} // namespace quarvel
