#include "Kit.h"

#include <array>

namespace drumkit
{
namespace
{
// The General MIDI names, spelt as sample packs spell them: "Hihat" is one word, so that the pad's name is not "CHH
// Hi", and a whistle says that it is an effect, since no instrument type is a whistle. Numbers stay out: from 40 to 200
// a number reads as a tempo, which would make a loop of a crash. A cowbell still reads as a bell.
constexpr std::array<const char*, lastNote - firstNote + 1> names {
    "Acoustic Kick",    "Electric Kick",   "Side Stick",     "Acoustic Snare",  "Hand Clap",       "Electric Snare",
    "Low Floor Tom",    "Closed Hihat",    "High Floor Tom", "Pedal Hihat",     "Low Tom",         "Open Hihat",
    "Low Mid Tom",      "High Mid Tom",    "Crash Cymbal 1", "High Tom",        "Ride Cymbal 1",   "Chinese Cymbal",
    "Ride Bell",        "Tambourine",      "Splash Cymbal",  "Cowbell",         "Crash Cymbal 2",  "Vibraslap",
    "Ride Cymbal 2",    "High Bongo",      "Low Bongo",      "Mute High Conga", "Open High Conga", "Low Conga",
    "High Timbale",     "Low Timbale",     "High Agogo",     "Low Agogo",       "Cabasa",          "Maracas",
    "Short Whistle FX", "Long Whistle FX", "Short Guiro",    "Long Guiro",      "Claves",          "High Wood Block",
    "Low Wood Block",   "Mute Cuica",      "Open Cuica",     "Mute Triangle",   "Open Triangle",
};
} // namespace

std::string fileNameOf (int note)
{
    return std::string (names.at (std::size_t (note - firstNote))) + ".ogg";
}
} // namespace drumkit
