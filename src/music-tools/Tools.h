#pragma once

#include "music-tools/Keys.h"

#include <juce_core/juce_core.h>

namespace quarvel
{
/** What a sample's path says about it. */
struct FileNameInfo
{
    int bpm = 0;       ///< 0 when the path carries no tempo.
    int type = 0;      ///< An InstrumentCode.
    juce::String key;  ///< A name from keyTable(), or empty.
    juce::String name; ///< Short enough for a pad.
    int colour = 0;    ///< An index into the controller palette.
    int icon = 0;      ///< An index into the icon catalogue.
    int group = 1;
    bool loop = false;
};

/** A sample path with what the analyser should make of it. */
struct FileNameTestCase
{
    juce::String path;
    int expectedBpm;
    int expectedType;
    juce::String expectedKey;
};

/** Sample paths in the styles that libraries use, for trying out the analyser. */
const std::vector<FileNameTestCase>& fileNameTestCases();

/** Names notes, and reads tempo, key and instrument out of sample paths without ever opening a file.

    All operations are pure functions over constant tables, so any thread may call them, with or without an object.
    Paths may use either separator.
*/
class Tools
{
public:
    static constexpr int maxNameLength = 10;
    static constexpr int minBpm = 40;
    static constexpr int maxBpm = 200;
    static constexpr int defaultBpm = 120;

    //== Notes (Tools.cpp) =============================================================================================
    /** The pitch class of a MIDI note, in sharps; empty for a negative note. */
    static juce::String getNoteName (int note);
    /** The octave of a MIDI note, -1 for the lowest. */
    static int getScaleNo (int note);
    /** For example "A#1". */
    static juce::String getNoteWithScale (int note);

    //== The analyser (FileNameAnalysis.cpp) ===========================================================================
    /** Guesses how a box should be set up for a file. Of several numbers in the name, preferredBpm wins. */
    static FileNameInfo analyseFileName (const juce::String& path, int preferredBpm);
    /** True when "loop" or "loops" stands in the name as a whole word. */
    static bool isLoopName (const juce::String& name);
    /** Up to three normalised folder names, nearest first, never the top level. */
    static juce::StringArray folderNames (const juce::String& path);
    static juce::String folderTypeText (const juce::String& path);
    static juce::StringArray dropKeyNames (const juce::StringArray& words);
    /** The value of the last word that is a number; 0 when there is none. */
    static int trailingNumber (const juce::StringArray& words);
    /** The words that do not begin with the number. */
    static juce::StringArray dropNumberWords (const juce::StringArray& words, int number);

    //== Tempo (Tempo.cpp) =============================================================================================
    static constexpr bool isAcceptedBpm (double bpm) { return bpm >= minBpm && bpm <= maxBpm; }
    /** The tempo nearest defaultBpm at which a loop lasts 2, 4, ... 512 beats, to hundredths; 0 when there is none. */
    static double bpmFromLoopLength (double seconds);
    /** Chooses between the tempo of the name, of the metadata (0 for none) and of the length. */
    static double guessBpm (const juce::String& name, int metadataBpm, int fallbackBpm, double seconds);
    /** The tempo written in the file's name or in its two nearest folders; 0 when there is none. */
    static int parseBpm (const juce::String& path, int preferredBpm);
    /** The accepted tempo that stands between a "_" and the first occurrence of the marker; else 0. */
    static int findBpmBeforeMarker (const juce::String& text, const juce::String& marker);
    /** The tempo before "_bpm_", else the one before "bpm_"; else 0. */
    static int findMarkedBpm (const juce::String& text);

    //== Keys (Keys.cpp) ===============================================================================================
    /** The key name or alias ("Am", "Amin") that stands between underscores; plain roots go first. Else empty. */
    static juce::String findKeyToken (const juce::String& text);
    /** The key name for an alias; any other token comes back unchanged. */
    static juce::String toKeyName (const juce::String& token);

    //== Instrument types (InstrumentRules.cpp, InstrumentTypes.cpp) ===================================================
    /** The InstrumentCode that the words of a "_"-separated text name. */
    static int instrumentFromWords (const juce::String& text, bool hasTempo, bool hasKey);
    static int getInstrumentIcon (int code, const juce::String& key);
    /** One of the project's groups, 1 to 8. */
    static int getInstrumentGroup (int code, const juce::String& key);
    static juce::String getInstrumentAbbreviation (int code);
    static juce::String removeInstrumentWords (const juce::String& text, int code);

    //== Text (NameText.cpp) ===========================================================================================
    static juce::String stripExtension (const juce::String& text);
    /** The text after the last separator of a path. */
    static juce::String fileNameOf (const juce::String& path);
    /** Turns separators and punctuation into underscores. */
    static juce::String normaliseName (const juce::String& text);
    /** The two nearest folder names joined by "_". */
    static juce::String parentFolderText (const juce::String& path);
    static juce::StringArray splitCamelCase (const juce::String& text);
    /** Splits at underscores that are not inside double quotes; empty words remain. */
    static juce::StringArray splitWords (const juce::String& text);
    /** Separates the words of a name by "_" and takes out the tempo (0 for none), noise words and the extension. */
    static juce::String cleanTokens (const juce::String& text, int bpm);
    /** Removes the words and their plurals wherever they occur, ignoring case. */
    static juce::String removeWords (const juce::String& text, const juce::StringArray& words);
    /** True for ASCII digits only, and for the empty text. */
    static bool isAllDigits (const juce::String& text);
    /** The value of a word of digits; 0 for any other word and for a number of more than nine digits. */
    static int numberValue (const juce::String& word);
};
} // namespace quarvel
