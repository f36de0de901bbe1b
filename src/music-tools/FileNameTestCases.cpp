/*
 * Supplies sample paths together with the tempo, instrument code and key that belong to each, as
 * data for checking the file name analysis. The list is built on the first call and shared by all
 * callers through a const reference. The rows cover cases where several rules compete, where a
 * folder has to decide, and where numbers or words must not be mistaken for a tempo or an
 * instrument.
 */
#include "music-tools/InstrumentCode.h"
#include "music-tools/Tools.h"

namespace quarvel
{
const std::vector<FileNameTestCase>& fileNameTestCases()
{
    using namespace InstrumentCode;

    // The lambda runs once, on the first call, and the static keeps the vector alive until the
    // program ends, so a caller may hold on to the returned reference.
    static const auto cases = []
    {
        // Raw strings allow the closing backslash, which in an ordinary literal would escape the
        // quote. None of the folder names in these three prefixes matches an instrument rule, so
        // the type in a row has to come from the file name or from the folders added there.
        const juce::String mixed = R"(D:\media\library\mixed\)";
        const juce::String families = R"(D:\media\samples\)";
        const juce::String testing = R"(D:\media\testing\)";

        // A tempo of 0 and an empty key mean that the path has none. Some rows depend on folders:
        // "Dark 18in.wav" is a cymbal only through "Cymbals", and "Perc_Slap_03.wav" moves from
        // percussion to djembe through its folder. "TRP_140_Ebm_Dusk_02.wav" names no instrument,
        // and its key alone makes it music.
        return std::vector<FileNameTestCase> {
            { mixed + "Percussion Loop_Bbm_134bpm_9.aif", 134, percussion, "Bbm" },
            { mixed + "DHE_126_Drum_Full_03.wav", 126, drums, "" },
            { mixed + "DHE_126_Drum_Top_03.wav", 126, drumTop, "" },
            { mixed + "DHE_125_Gm_Bass_Rolling_02.wav", 125, bass, "Gm" },
            { mixed + "LQD_174_Break_Dusty_11.wav", 174, drums, "" },
            { mixed + "LQD_174_F#m_Synth_Bass_04.WAV", 174, synthBass, "F#m" },
            { mixed + "JZC_92_D7_Upright_Bass_01.wav", 92, acousticBass, "D7" },
            { mixed + "JZC_92_Gm7_Rhodes_Chords_05.wav", 92, rhodes, "Gm7" },
            { mixed + "JZC_66_Brushed_Snare_02.wav", 66, brushedSnare, "" },
            { mixed + "FNK_110_E_Electric_Guitar_07.wav", 110, electricGuitar, "E" },
            { mixed + "FNK_110_Ab_Horn_Section_01.wav", 110, horn, "Ab" },
            { mixed + "AFR_118_Conga_Groove_06.wav", 118, conga, "" },
            { mixed + "AFR_118_Shaker_16ths_01.wav", 118, shaker, "" },
            { mixed + "TRP_140_C#_Female_Vocal_Hook_02.wav", 140, femaleVocal, "C#" },
            { mixed + "TRP_140_Ebm_Dusk_02.wav", 140, music, "Ebm" },
            { mixed + "Warm Piano 85 BPM Fm.wav", 85, piano, "Fm" },
            { mixed + "night-arp-128-Bm.aif", 128, arpeggio, "Bm" },
            { mixed + "HCR_185_Hats_Open_01.wav", 185, openHiHat, "" },
            { families + R"(Drums\Acoustic\KickDrum01.wav)", 0, kick, "" },
            { families + R"(Drums\Acoustic\SD_Tight_04.wav)", 0, snare, "" },
            { families + R"(Drums\Acoustic\HiHat Pedal 2.WAV)", 0, pedalHiHat, "" },
            { families + R"(Drums\Acoustic\Hat_Clsd_01.wav)", 0, closedHiHat, "" },
            { families + R"(Drums\Acoustic\Floor Tom (3).wav)", 0, tom, "" },
            { families + R"(Drums\Machines\808Clap.wav)", 0, clap, "" },
            { families + R"(Drums\Cymbals\Dark 18in.wav)", 0, cymbal, "" },
            { families + R"(Percussion\Djembe\Perc_Slap_03.wav)", 0, djembe, "" },
            { families + R"(Percussion\Small\sample_stick)", 0, stick, "" },
            { families + R"(Keyboards\Church\Organ_Db_Long.wav)", 0, organ, "Db" },
            { R"(D:\media\projects\demo\Audio 3 [2021-04-17 203015].wav)", 0, none, "" },
            { testing + R"(bass_vs_kick\Bass 1.wav)", 0, bass, "" },
            { testing + R"(bass_vs_kick\Bass Drum 2.wav)", 0, kick, "" },
            { testing + R"(bass_vs_kick\Thump 3.wav)", 0, kick, "" },
            { testing + R"(types\AMB_126_Atmosphere_Pad_01.wav)", 126, ambience, "" },
            { testing + R"(types\FX_Drone_Dark_02.wav)", 0, ambience, "" },
            { testing + R"(types\FX_Tape_Hiss_02.wav)", 0, vinylNoise, "" },
            { testing + R"(types\XYZ_128_Downlifter_01.wav)", 128, downlifter, "" },
            { testing + R"(types\FX_128_Riser_Long_01.wav)", 128, riser, "" },
            { testing + R"(types\FX_Impact_Deep_03.wav)", 0, impact, "" },
            { testing + R"(types\FX_Whoosh_04.wav)", 0, sweep, "" },
            { testing + R"(types\FX_Reversed_Swell_01.wav)", 0, reverse, "" },
            { testing + R"(types\FX_140_Glitch_02.wav)", 140, glitch, "" },
            { testing + R"(types\FX_Crowd_Cheer_01.wav)", 0, crowd, "" },
            { testing + R"(types\VOX_126_Am_Vocal_Chop_01.wav)", 126, vocalChop, "Am" },
            { testing + R"(types\INS_120_Dm_Cello_Legato_01.wav)", 120, cello, "Dm" },
            { testing + R"(types\INS_90_G_Harp_Gliss_01.wav)", 90, harp, "G" },
            { testing + R"(types\SYN_124_Cm_Chord_Stab_02.wav)", 124, synthStab, "Cm" },
            { testing + R"(types\SYN_126_C_Sub_Bass_Deep_01.wav)", 126, subBass, "C" },
        };
    }();

    return cases;
}
} // namespace quarvel
