/*
 * Holds what is fixed for each instrument code: the abbreviation and words used for pad names, the
 * icon and the group. One constant table is indexed directly by code, and the lookups go through
 * rowFor, which also deals with codes outside the table. The key matters for a few types, since a
 * groove or bell with a key is treated as a melodic sound. removeInstrumentWords is the link to
 * the text functions: it takes out of a name what the abbreviation already says.
 */
#include "music-tools/InstrumentCode.h"
#include "music-tools/Tools.h"

namespace quarvel
{
namespace
{
using namespace InstrumentCode;

struct TypeRow
{
    // Has to equal the row's position in the table, because rowFor uses a code as an index.
    int code;
    const char* abbreviation;
    int icon;
    int group;
    const char* ownWords; // Left out of a pad's name, in this order, since the abbreviation says it already.
};

constexpr int melodicGroup = 6;

// A new row goes at the index of its code. Abbreviations are not unique ("VOX" stands for three
// voices, "BRS" for brushed snare and brass), so a code can't be recovered from one. Where
// abbreviation and words are both empty, as for cello, the name simply keeps its own words and
// they show what the sound is. The order of the words matters: with "hat" taken out before
// "hihat", a "hi" would be left over.
constexpr TypeRow typeRows[] {
    { none, "", 0, 1, "" },
    { drums, "DRM", 43, 1, "drum full fill drm" },
    { groove, "GRV", 43, 1, "groove" },
    { kick, "BD", 51, 1, "kick drum kik bass" },
    { snare, "SN", 55, 2, "snare drum sd snr" },
    { hiHat, "HH", 65, 3, "hihat hats hat hh" },
    { openHiHat, "OHH", 66, 3, "hihat hat open ohh hho op" },
    { closedHiHat, "CHH", 64, 3, "hihat hat closed close chh hhc cl" },
    { pedalHiHat, "PHH", 65, 3, "hihat hat pedal phh hhp" },
    { halfOpenHiHat, "HOH", 65, 3, "hihat hats hat hh half hlf open op" },
    { tom, "TOM", 60, 4, "tom" },
    { drumTop, "TOP", 44, 2, "drum top no_kick" },
    { percussion, "PRC", 52, 4, "percussion perc full mixed" },
    { instrument, "INS", 192, 6, "" },
    { saxophone, "SAX", 180, 6, "saxophone sax" },
    { synth, "SYN", 168, 6, "synth synt syn saw" },
    { synthBass, "SBS", 173, 5, "synth synt syn bass sub" },
    { bass, "BS", 149, 5, "bass" },
    { guitar, "GTR", 133, 6, "guitar guit gtr" },
    { electricGuitar, "GTE", 145, 6, "guitar guit gtr electric elec amped" },
    { electricPiano, "EPN", 171, 6, "epiano" },
    { piano, "PNO", 163, 6, "piano pno" },
    { effects, "FX", 229, 8, "sfx fx" },
    { vocal, "VOX", 240, 7, "vocal vox voc sung" },
    { maleVocal, "VOX", 202, 7, "vocal vox voc male boy mal sung" },
    { femaleVocal, "VOX", 204, 7, "vocal vox voc female fem girl sung" },
    { shaker, "SHK", 122, 3, "shaker shake" },
    { conga, "CNG", 79, 4, "conga perc" },
    { bongo, "BNG", 76, 4, "bongo perc" },
    { horn, "HRN", 185, 6, "horn" },
    { djembe, "DJE", 85, 4, "djembe perc" },
    { tabla, "TAB", 88, 4, "tabla perc" },
    { rhodes, "RHO", 170, 6, "rhode" },
    { tambourine, "TAM", 74, 3, "tambourine tamb" },
    { marimba, "MAR", 156, 6, "marimba" },
    { brushedDrums, "BRU", 100, 1, "brushed brush drum brsh" },
    { brushedKick, "BRK", 100, 1, "brushed brush drum kick kik" },
    { brushedTop, "BRT", 100, 3, "brushed brush drum top" },
    { brushedSnare, "BRS", 100, 2, "brushed brush drum snare snar" },
    { mandolin, "MND", 135, 6, "mandolin" },
    { orchestra, "ORC", 207, 6, "orchestra orch" },
    { cymbal, "CYM", 68, 3, "cymbal cymb cym china" },
    { music, "MUS", 192, 6, "music melody Melodic" },
    { flute, "FL", 178, 6, "flute" },
    { siren, "FX", 248, 8, "siren" },
    { ride, "RID", 67, 3, "ride" },
    { clap, "CLP", 61, 2, "clap clp" },
    { cabasa, "CAB", 115, 3, "cabasa cabassa" },
    { arpeggio, "ARP", 191, 6, "arp" },
    { sitar, "SIT", 140, 6, "sitar" },
    { pad, "PAD", 191, 7, "pad" },
    { trumpet, "TRM", 182, 6, "trumpet trm" },
    { bell, "BEL", 106, 3, "bell" },
    { strings, "STR", 130, 6, "string" },
    { harmonica, "HRM", 160, 6, "harmonica" },
    { organ, "ORG", 165, 6, "organ" },
    { choir, "CHR", 206, 7, "choir" },
    { accordion, "ACC", 162, 6, "accordion" },
    { kalimba, "CAL", 176, 6, "kalimba" },
    { brass, "BRS", 184, 6, "bras" },
    { crash, "CR", 70, 3, "crash" },
    { rimshot, "RS", 56, 1, "rimshot rishot rimsh rim" },
    { stick, "STI", 102, 3, "stick" },
    { cowbell, "CBL", 107, 3, "cowbell cow" },
    { snap, "SNP", 103, 8, "snap thumbs" },
    { shot, "SHOT", 262, 8, "shot" },
    { violin, "VIO", 127, 6, "violin" },
    { clave, "CLV", 101, 3, "clave" },
    { orchestraHit, "OHIT", 207, 8, "orchhit" },
    { timpani, "TMP", 92, 4, "timpani timp tim" },
    { zap, "ZAP", 261, 8, "zap" },
    { agogo, "AGO", 110, 3, "agogo" },
    { woodBlock, "BL", 104, 3, "block woodblock woodbl wood bl" },
    { click, "CLC", 263, 3, "click" },
    { darbuka, "DRB", 86, 3, "darbuka darabuka" },
    { chimes, "CHI", 157, 3, "chimes chime chim windchimes windchime windchim chms" },
    { glass, "GLS", 111, 3, "glass" },
    { triangle, "TRI", 153, 3, "triangle" },
    { surdu, "SUR", 59, 3, "surdu" },
    { taiko, "TKO", 93, 3, "taiko" },
    { splash, "SP", 68, 3, "splash" },
    { bougarabou, "BOU", 83, 3, "bougarabou boug" },
    { castanets, "CAS", 121, 3, "castanets castanet" },
    { cuica, "CU", 188, 3, "cuica" },
    { gong, "GNG", 72, 3, "gong" },
    { guiro, "GUI", 125, 3, "guiro" },
    { hosho, "HSH", 122, 3, "hosho" },
    { maracas, "MRC", 122, 3, "maracas" },
    { noise, "NOI", 227, 8, "noise" },
    { timbales, "TMB", 53, 3, "timbales timbale" },
    { vibraslap, "VBS", 264, 3, "vibraslap vibra slap" },
    { scratch, "SCR", 239, 4, "scratch" },
    { acousticBass, "", 149, 5, "" },
    { subBass, "", 173, 5, "" },
    { synthStab, "", 168, 6, "" },
    { cello, "", 127, 6, "" },
    { harp, "", 130, 6, "" },
    { impact, "", 262, 8, "" },
    { riser, "", 248, 8, "" },
    { downlifter, "", 229, 8, "" },
    { sweep, "", 227, 8, "" },
    { reverse, "", 229, 8, "" },
    { glitch, "", 261, 8, "" },
    { vinylNoise, "", 239, 8, "" },
    { ambience, "", 227, 8, "" },
    { crowd, "", 240, 8, "" },
    { vocalChop, "", 240, 7, "" },
};

// Stops the build when a row is missing in the middle or out of place. It looks only at rows that
// exist, so a new highest code without a row still compiles and is handled by rowFor as none.
static_assert (std::ranges::all_of (typeRows, [] (const TypeRow& row) { return &row == typeRows + row.code; }),
               "The table is indexed by code");

const TypeRow& rowFor (int code)
{
    // Negative codes and codes past the end get the row of none, with icon 0, group 1 and no
    // abbreviation, instead of reading outside the array.
    return typeRows[juce::isPositiveAndBelow (code, std::size (typeRows)) ? code : none];
}
} // namespace

int Tools::getInstrumentIcon (int code, const juce::String& key)
{
    // With a key a groove shows icon 192, that of music; without one it keeps its own 43. Bells
    // keep their icon either way.
    const bool isMelodicGroove = code == groove && key.isNotEmpty();
    return rowFor (isMelodicGroove ? music : code).icon;
}

int Tools::getInstrumentGroup (int code, const juce::String& key)
{
    // A bell moves from group 3 to 6 when it has a key, and a groove from 1 to 6. Other types keep
    // the group of their row whatever the key is.
    const bool isPitched = (code == groove || code == bell) && key.isNotEmpty();
    return isPitched ? melodicGroup : rowFor (code).group;
}

juce::String Tools::getInstrumentAbbreviation (int code)
{
    return rowFor (code).abbreviation;
}

juce::String Tools::removeInstrumentWords (const juce::String& text, int code)
{
    // Splits at spaces. A type without words returns the text untouched, so the tidying of
    // underscores in removeWords is skipped too. For a kick, "Bass_Drum_2" loses "drum" and "bass"
    // and comes back as "_2"; the empty word before the underscore is dropped later, when the
    // pad's words are collected.
    const auto words = juce::StringArray::fromTokens (rowFor (code).ownWords, false);
    return words.isEmpty() ? text : removeWords (text, words);
}
} // namespace quarvel
