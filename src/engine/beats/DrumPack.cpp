/*
 * Supplies the built-in kit as constant data: a table of sounds, the pack that views it, and a
 * lookup from an entry to its embedded audio. A synth walks the pack's entries, asks each for its
 * Ogg data and binds the decoded sound to the entry's note. That note is therefore both the key to
 * the audio and the key that plays it.
 */
#include "engine/beats/DrumPack.h"

#include "assets/DrumSounds.h"

namespace quarvel
{
namespace
{
// One row for each note from 35 to 81, in ascending order, as DrumPack promises its readers. No
// row gives a release time, so each keeps the default of one second.
constexpr DrumPackEntry defaultEntries[] {
    { 35, "AKick", "Acoustic kick", "kick" },
    { 36, "EKick", "Electric kick", "kick" },
    { 37, "Stick", "Stick", "stick" },
    { 38, "Snare", "Snare", "snare" },
    { 39, "Clap", "Clap", "clap" },
    { 40, "ESnar", "Electric snare", "snare" },
    { 41, "Tom 1", "Low floor tom", "tom" },
    { 42, "Cl hH", "Closed hi-hat", "hi-hat" },
    { 43, "Tom 2", "Hi Floor tom", "tom" },
    { 44, "Pe HH", "Pedal Hi-hat", "hi-hat" },
    { 45, "Tom 3", "Low Tom", "tom" },
    { 46, "Op HH", "open Hi-hat", "hi-hat" },
    { 47, "Tom 4", "Low Mid Tom", "tom" },
    { 48, "Tom 5", "Hi Mid Tom", "tom" },
    { 49, "CCy 1", "Crash Cymbal", "cymbal" },
    { 50, "Tom 6", "Hi Tom", "tom" },
    { 51, "RCy 1", "Ride Cymbal 1", "cymbal" },
    { 52, "Ch Cy", "Chinese Cymbal", "cymbal" },
    { 53, "RBell", "Ride Bell", "bell" },
    { 54, "Tamb", "Tambourine", "unknown" },
    { 55, "Sp Cy", "Splash Cymbal", "cymbal" },
    { 56, "CBell", "Cowbell", "bell" },
    { 57, "CCy 2", "Crash Cymbal", "cymbal" },
    { 58, "VSlap", "Vibra Slap", "unknown" },
    { 59, "RCy 2", "Ride Cymbal 2", "cymbal" },
    { 60, "GBong", "Hi Bongo", "unknown" },
    { 61, "LBong", "Low Bongo", "unknown" },
    { 62, "MHCon", "Muted Hi Conga", "unknown" },
    { 63, "OHCon", "Open Hi Conga", "unknown" },
    { 64, "LoCon", "Low Conga", "unknown" },
    { 65, "HTimb", "Hi Timbale", "unknown" },
    { 66, "LTimb", "Lo Timbale", "unknown" },
    { 67, "HAgog", "Hi Agogo", "unknown" },
    { 68, "LAgog", "Lo Agogo", "unknown" },
    { 69, "Cabas", "Cabasa", "unknown" },
    { 70, "Marak", "Marakas", "unknown" },
    { 71, "SWhis", "Short Whistle", "effect" },
    { 72, "LWhis", "Logn Whistle", "effect" },
    { 73, "SGuir", "Short Guiro", "unknown" },
    { 74, "LGuir", "Long Guiro", "unknown" },
    { 75, "Clav", "Claves", "unknown" },
    { 76, "HWood", "Hi Woodblock", "stick" },
    { 77, "LWood", "Lo Woodblock", "stick" },
    { 78, "MCuic", "Muted Cuica", "effect" },
    { 79, "OCuic", "Open Cuica", "effect" },
    { 80, "MTria", "Muted Triangle", "bell" },
    { 81, "OTria", "Open Triangle", "bell" },
};

// The pack holds only a span over the table, so the table needs static storage and has to be
// defined first.
constexpr DrumPack defaultPack { "Default sample pack", defaultEntries };
} // namespace

// The lookup goes by note alone, so changing a row's note also changes which sound it fetches.
std::span<const char> DrumPackEntry::oggData() const
{
    return getDrumSound (note);
}

const DrumPack& getDefaultDrumPack()
{
    return defaultPack;
}
} // namespace quarvel
