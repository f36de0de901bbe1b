/*
 * Decides which instrument a piece of text names, by looking for fragments of words. The rules
 * form one ordered list, and instrumentFromWords walks it from the top and returns the code of the
 * first rule whose fragments and tempo or key condition all hold. The same list serves file names,
 * single folders and joined folders; the caller supplies the text and says whether a tempo and a
 * key were found. Because the first match wins, the place of a rule in the list is as much a part
 * of its meaning as its words.
 */
#include "music-tools/InstrumentCode.h"
#include "music-tools/Tools.h"

namespace quarvel
{
namespace
{
using namespace InstrumentCode;

/** Fragments of lower-case text, found also inside longer words. Underscores around one ask for the whole word. */
using Fragments = std::vector<std::string_view>;

// The tempo tells a loop from a single hit. Take "break": with a tempo and no key an early rule
// makes it drums, without a tempo a late rule does, and with both a tempo and a key neither
// applies, so the search goes on.
enum class Only
{
    always,
    withTempo,
    withTempoAndNoKey,
    withoutTempo,
};

struct Rule
{
    // Rules are written either by position or with designated initialisers, and both depend on the
    // order of these fields. Keep the order when adding one, and give a new field a default so
    // that the short rules still compile.
    int code;
    Fragments anyOf;
    Fragments with {};    // One of these must be there as well.
    Fragments without {}; // None of these may be there.
    Only only = Only::always;
};

// The first rule that applies wins, so a narrow rule stands before the wider one that would shadow it.
std::vector<Rule> makeRules()
{
    // Lists shared by a narrow rule and its wider fallback, so that both react to the same words.
    // hatWords holds "closed" but not plain "open": "closed" alone is enough for a closed hi-hat,
    // while "open" needs another hat word beside it.
    const Fragments guitarWords { "guit", "gtr" };
    const Fragments voiceWords { "vox", "voc", "sung" };
    const Fragments brushWords { "brush", "brsh" };
    const Fragments topWords { "top", "no_kick" };
    const Fragments hatWords { "hihat", "hats", "closed", "clsd", "chat", "openhat", "_hat_" };

    // Examples of what the order decides. "syn_sub_bass" is a sub bass because that rule stands
    // before synth bass. "female" contains "mal", so the female voice comes before the male one.
    // "hihat_half_open" fits half-open and open, and half-open is asked first. "orch_hit" is kept
    // out of impact by its exclusion and reaches orchestraHit before orchestra. The drum words
    // stand twice: "drum_clap" is drums when there is a tempo, but without one the early rule is
    // passed over and clap matches before the late rule.
    return {
        { shaker, { "shake" } },
        { triangle, { "triangle" } },
        { splash, { "splash" } },
        { vibraslap, { "vibra" } },
        { scratch, { "scratch" } },
        { gong, { "gong" } },
        { cuica, { "cuica" } },
        { hosho, { "hosho" } },
        { timbales, { "timbale" } },
        { guiro, { "guiro" } },
        { maracas, { "maracas" } },
        { .code = electricGuitar, .anyOf = guitarWords, .with = { "elec", "amp" } },
        { guitar, guitarWords },
        { crash, { "crash" } },
        { horn, { "horn" } },
        { castanets, { "castanet" } },
        { conga, { "cong" } },
        { bongo, { "bong" } },
        { tambourine, { "tamb" } },
        { cabasa, { "cabas" } },
        { bougarabou, { "boug" } },
        { .code = kick, .anyOf = { "bass" }, .with = { "drum", "kick" } },
        { .code = subBass, .anyOf = { "bass" }, .with = { "_sub_" } },
        { .code = synthBass, .anyOf = { "bass" }, .with = { "syn", "saw" } },
        { .code = acousticBass, .anyOf = { "bass" }, .with = { "acou", "upright" } },
        { bass, { "bass" } },
        { electricPiano, { "epian", "epno" } },
        { piano, { "pno", "pian" } },
        { djembe, { "djembe" } },
        { rhodes, { "rhode" } },
        { organ, { "organ" } },
        { mandolin, { "mandolin" } },
        { flute, { "flute" } },
        { siren, { "siren" } },
        { ride, { "rid" } },
        { agogo, { "agogo" } },
        { clave, { "clave" } },
        { taiko, { "taiko" } },
        { .code = vocalChop, .anyOf = { "chop" }, .with = { "vox", "voc" } },
        { .code = femaleVocal, .anyOf = voiceWords, .with = { "fem" } },
        { .code = maleVocal, .anyOf = voiceWords, .with = { "mal" } },
        { vocal, voiceWords },
        { bell, { "bell" } },
        { woodBlock, { "block", "wood", "table" } },
        { .code = brushedKick, .anyOf = brushWords, .with = { "kick", "kik" }, .without = { "snar" } },
        { .code = brushedSnare, .anyOf = brushWords, .with = { "snar" }, .without = { "kick" } },
        { .code = brushedTop, .anyOf = brushWords, .with = topWords },
        { brushedDrums, brushWords },
        { .code = closedHiHat, .anyOf = { "clsd" }, .only = Only::withoutTempo },
        { snare, { "snar", "snr", "_sn_", "_sd_" } },
        { .code = snare, .anyOf = { "sd" }, .only = Only::withoutTempo },
        { drumTop, topWords },
        { .code = drums, .anyOf = { "drum", "drm" }, .only = Only::withTempo },
        { .code = drums, .anyOf = { "fill", "break" }, .only = Only::withTempoAndNoKey },
        { .code = halfOpenHiHat, .anyOf = hatWords, .with = { "half", "hlf" } },
        { .code = openHiHat, .anyOf = hatWords, .with = { "open", "_op_" } },
        { .code = closedHiHat, .anyOf = hatWords, .with = { "close", "clsd", "_cl_" } },
        { .code = pedalHiHat, .anyOf = hatWords, .with = { "pedal" } },
        { hiHat, hatWords },
        { openHiHat, { "ohh", "hho" } },
        { closedHiHat, { "chh", "hhc" } },
        { pedalHiHat, { "phh", "hhp" } },
        { hiHat, { "hh" } },
        { trumpet, { "trumpet", "trm" } },
        { impact, { "impact", "boom" } },
        { .code = impact, .anyOf = { "hit" }, .without = { "orch" } },
        { riser, { "rise", "buildup", "build_up" } },
        { downlifter, { "downlift", "fall", "dropdown" } },
        { sweep, { "sweep", "whoosh" } },
        { .code = reverse, .anyOf = { "revers" }, .without = { "reverb" } },
        { glitch, { "glitch" } },
        { vinylNoise, { "vinyl", "tape", "crackle" } },
        { crowd, { "crowd", "audienc" } },
        { ambience, { "ambi", "atmos", "texture", "drone" } },
        { effects, { "fx" } },
        { marimba, { "marimb" } },
        { cymbal, { "cym", "china" } },
        { clap, { "clap" } },
        { tom, { "tom" } },
        { femaleVocal, { "girl", "female" } },
        { maleVocal, { "boy", "male" } },
        { chimes, { "chim", "chms" } },
        { saxophone, { "sax" } },
        { .code = harp, .anyOf = { "harp" }, .without = { "sharp" } },
        { arpeggio, { "arp" } },
        { sitar, { "sitar" } },
        { pad, { "pad" } },
        { tabla, { "tabl" } },
        { cello, { "cello" } },
        { strings, { "string" } },
        { groove, { "groove" } },
        { harmonica, { "harmonica" } },
        { accordion, { "accordion" } },
        { choir, { "choir" } },
        { kalimba, { "kalimba" } },
        { brass, { "bras" } },
        { kick, { "kick", "kik", "_bd_" } },
        { rimshot, { "rishot", "rim" } },
        { stick, { "stick" } },
        { cowbell, { "cow" } },
        { music, { "music", "melod" } },
        { snap, { "snap", "thumbs" } },
        { shot, { "shot" } },
        { violin, { "violin" } },
        { timpani, { "tim" } },
        { zap, { "zap" } },
        { click, { "click" } },
        { glass, { "glass" } },
        { surdu, { "surdu" } },
        { darbuka, { "darbuka", "darabuka" } },
        { synthStab, { "stab" } },
        { .code = synthStab, .anyOf = { "chord" }, .with = { "syn", "key" } },
        { synth, { "syn", "keys", "saw" } },
        { subBass, { "sub" } },
        { noise, { "noise" } },
        { percussion, { "perc" } },
        { orchestraHit, { "orchhit", "orch_hit" } },
        { orchestra, { "orch" } },
        { snare, { "flam" } },
        { drums, { "beat", "full" } },
        { .code = drums, .anyOf = { "drum", "fill", "drm", "break" }, .only = Only::withoutTempo },
    };
}

bool holds (Only condition, bool hasTempo, bool hasKey)
{
    // There is no default case, so a compiler can warn when a new condition is added without being
    // handled here.
    switch (condition)
    {
        case Only::withTempo: return hasTempo;
        case Only::withTempoAndNoKey: return hasTempo && ! hasKey;
        case Only::withoutTempo: return ! hasTempo;
        case Only::always: break;
    }

    return true;
}
} // namespace

int Tools::instrumentFromWords (const juce::String& text, bool hasTempo, bool hasKey)
{
    // Built once, on the first call. The fragments are views of string literals, which last as
    // long as the program, so the rules stay valid after makeRules has returned.
    static const auto rules = makeRules();

    // The padding makes the first and the last word whole words like the others.
    const auto padded = "_" + text.toLowerCase().toStdString() + "_";
    const auto containsAny = [&] (const Fragments& fragments)
    { return std::ranges::any_of (fragments, [&] (auto fragment) { return padded.find (fragment) != padded.npos; }); };

    // An empty list contains nothing, so containsAny gives false for it. That suits the
    // exclusions, where an empty list excludes nothing, but an empty "with" has to be let through
    // explicitly or every rule without a second condition would fail.
    for (const auto& rule : rules)
        if (containsAny (rule.anyOf) && (rule.with.empty() || containsAny (rule.with)) && ! containsAny (rule.without)
            && holds (rule.only, hasTempo, hasKey))
            return rule.code;

    // Callers read this as "no answer from this text" and go on to the folders or the key.
    return none;
}
} // namespace quarvel
