/*
 * Links three things through one integer code: the instrument stored in a box, the name shown for
 * it, and the finer types of the file-name analyser. One table maps codes to names and the other
 * maps codes to types. Both are constant and searched from the top, so the lookups share no
 * changing state. A detected type goes through instrumentCodeForType() to a code, and
 * instrumentCategoryName() turns that into text.
 */
#include "samples/InstrumentCategories.h"

#include "music-tools/InstrumentCode.h"

namespace quarvel
{
namespace
{
using namespace InstrumentCode;

// The order here is the order shown, not that of the codes: 6 to 9 follow 47, and 102 comes before
// 101. Rows can be moved freely, but a changed code would give boxes that already store the old
// one another name, or "Unknown".
constexpr InstrumentCategory categories[] {
    { 1, "Kick" },
    { 2, "Snare" },
    { 3, "Clap" },
    { 4, "Snap" },
    { 5, "Rimshot" },
    { 10, "Hi-Hat Closed" },
    { 11, "Hi-Hat Open" },
    { 12, "Hi-Hat" },
    { 20, "Crash" },
    { 21, "Ride" },
    { 30, "Tom" },
    { 40, "Shaker" },
    { 41, "Cowbell" },
    { 42, "Tambourine" },
    { 43, "Conga" },
    { 44, "Bongo" },
    { 45, "Timbales" },
    { 46, "Triangle" },
    { 47, "Block" },
    { 6, "Drums Full" },
    { 7, "Drums Top" },
    { 8, "Drums Percussion" },
    { 9, "Drums Fill" },
    { 50, "Bass Electric" },
    { 51, "Bass Synth" },
    { 52, "Bass Acoustic" },
    { 53, "Sub Bass" },
    { 100, "Piano" },
    { 102, "Keys" },
    { 101, "Organ" },
    { 110, "Guitar Acoustic" },
    { 111, "Guitar Electric" },
    { 120, "Pluck" },
    { 130, "Synth Lead" },
    { 131, "Synth Pad" },
    { 132, "Synth Chord/Stab" },
    { 140, "Strings" },
    { 150, "Brass" },
    { 160, "Woodwinds" },
    { 161, "Flute" },
    { 162, "Sax" },
    { 163, "Trumpet" },
    { 164, "Cello" },
    { 165, "Harp" },
    { 166, "Kalimba" },
    { 170, "Mallet" },
    { 180, "Arp" },
    { 190, "Choir" },
    { 192, "Vocal Lead" },
    { 191, "Vocal Pad/Backing" },
    { 193, "Vocal FX/Chop" },
    { 201, "SFX Impact" },
    { 202, "SFX Riser" },
    { 203, "SFX Downlifter" },
    { 204, "SFX Sweep/Noise" },
    { 205, "Reverse" },
    { 206, "Glitch" },
    { 207, "Vinyl/Tape Noise" },
    { 209, "Ambience/Texture" },
    { 210, "Crowd/Atmosphere" },
    { 0, "Other" },
};

struct CategoryTypes
{
    int code;
    // The list does not own its elements. They last as long as the table because each row is
    // initialised in place from braces; a list assigned later from a temporary would dangle.
    std::initializer_list<int> types;
};

// Code 48, other percussion, can be stored in a box but is not offered in the list above.
const CategoryTypes typesByCategory[] {
    { 1, { kick, brushedKick } },
    { 2, { snare, brushedSnare } },
    { 3, { clap } },
    { 4, { snap } },
    { 5, { rimshot, stick, click } },
    { 6, { drums } },
    { 7, { drumTop } },
    { 8, { percussion } },
    { 9, { groove } },
    { 10, { closedHiHat, pedalHiHat } },
    { 11, { openHiHat, halfOpenHiHat } },
    { 12, { hiHat } },
    { 20, { cymbal, crash, splash } },
    { 21, { ride } },
    { 30, { tom } },
    { 40, { shaker, cabasa, hosho, maracas } },
    { 41, { cowbell } },
    { 42, { tambourine } },
    { 43, { conga } },
    { 44, { bongo } },
    { 45, { timbales } },
    { 46, { triangle } },
    { 47, { woodBlock } },
    { 48,
      { djembe, tabla, brushedDrums, brushedTop, clave, timpani, agogo, darbuka, surdu, taiko, bougarabou, castanets,
        cuica, gong, guiro, vibraslap } },
    { 50, { bass } },
    { 51, { synthBass } },
    { 52, { acousticBass } },
    { 53, { subBass } },
    { 100, { piano } },
    { 101, { organ } },
    { 102, { electricPiano, rhodes } },
    { 110, { guitar } },
    { 111, { electricGuitar } },
    { 120, { mandolin, sitar } },
    { 130, { synth } },
    { 131, { pad } },
    { 132, { synthStab } },
    { 140, { orchestra, strings, violin } },
    { 150, { horn, brass } },
    { 160, { harmonica, accordion } },
    { 161, { flute } },
    { 162, { saxophone } },
    { 163, { trumpet } },
    { 164, { cello } },
    { 165, { harp } },
    { 166, { kalimba } },
    { 170, { marimba, bell, chimes } },
    { 180, { arpeggio } },
    { 190, { choir } },
    { 191, { maleVocal, femaleVocal } },
    { 192, { vocal } },
    { 193, { scratch, vocalChop } },
    { 201, { shot, orchestraHit, zap, impact } },
    { 202, { siren, riser } },
    { 203, { downlifter } },
    { 204, { effects, glass, noise, sweep } },
    { 205, { reverse } },
    { 206, { glitch } },
    { 207, { vinylNoise } },
    { 209, { ambience } },
    { 210, { crowd } },
};
} // namespace

std::span<const InstrumentCategory> instrumentCategories()
{
    // The span points into a static table, so callers may keep it.
    return categories;
}

juce::String instrumentCategoryName (int code)
{
    // Code 0 is a real row and gives "Other", whereas 48 has types but no row here and gives
    // "Unknown".
    const auto* found = std::ranges::find (categories, code, &InstrumentCategory::code);
    return found != std::end (categories) ? found->name : "Unknown";
}

int instrumentCodeForType (int analyserType)
{
    // The first row that holds the type wins, so a type belongs in one row only. For example,
    // halfOpenHiHat is the second type of row 11 and gives 11, "Hi-Hat Open". Category 0 has no
    // row, because it is the fallback below.
    for (const auto& [code, types] : typesByCategory)
        if (std::ranges::count (types, analyserType) > 0)
            return code;

    return 0;
}
} // namespace quarvel
