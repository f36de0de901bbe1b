#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace quarvel::kx
{
/** What each entry of a theme's palette is for. */
enum class ColourRole
{
    // A grey ramp, the same in every theme; the digit is the repeated hex digit.
    black = 0,
    grey1 = 1,
    grey2 = 2,
    grey3 = 3,
    grey4 = 4,
    grey5 = 5,
    grey6 = 6,
    grey7 = 7,
    grey8 = 8,
    grey9 = 9,
    greyA = 10,
    greyB = 11,
    greyC = 12,
    greyD = 13,
    greyE = 14,
    white = 15,

    // Loud fills that show where a widget's bounds lie.
    debugBackground1 = 16,
    debugBackground2 = 17,
    debugBackground3 = 18,

    // Surfaces and text.
    panel = 19, ///< Behind every panel, the grid and the bars.
    control = 20,
    surface = 21,
    surfaceLight = 22,
    surfaceDark = 23,
    surfaceTop = 24,
    surfaceBottom = 25,
    border = 26,
    borderTop = 27,
    borderBottom = 28,
    text = 29,
    textInverse = 30,
    textBright = 31,
    textOnAccent = 32,

    // Accents.
    accent = 33,
    accentLight = 34,
    accentDark = 35,
    highlight = 36,
    secondary = 37,
    secondaryLight = 38,
    secondaryDark = 39,
    neutral = 40,
    neutralLight = 41,
    neutralDark = 42,

    // Windows and status.
    dialog = 43, ///< Behind dialog contents and JUCE's own windows.
    error = 44,
    warning = 45,
    success = 46,
    info = 47,

    // The pad grid and the tool bar.
    gridBackground = 48,
    pageButton = 49,
    pageButtonCurrent = 50,
    topButton = 51,
    topButtonPlaying = 52,
    boxError = 53,
    separator = 54,

    // The filter chart and the waveform.
    chartBackground = 55,
    chartGrid = 56,
    chartLine = 57,
    chartArea = 58,
    watermark = 59, ///< The "D S P" caption.
    waveformBackground = 60,
    waveform = 61,
    waveformGrid = 62,
    waveformPlayhead = 63,

    // The rounded box that holds an editor's controls or the explorer's panes.
    panelFill = 64,
    panelOutline = 65,

    // The timeline.
    timelineBackground = 66,
    barNumber = 67,
    clipText = 68,
    outsideMarkers = 69,
    dropHint = 70,
    silencedClip = 71,
    defaultClip = 72,
    markerLine = 73,

    // The rounded strips of the player, tempo, volume and transport panels.
    strip = 74,
    stripLabel = 75,
    meterTrack = 76,

    // The media explorer.
    headerText = 77,
    rowWaveform = 78,
    playerWaveform = 79,
    playerPlayhead = 80,
    treeSelection = 81,
    listSelection = 82,
    badgeText = 83,

    // Roles that share an entry.
    validTarget = success,
    invalidTarget = error,
};

/** A theme's colours by role. A plain value. */
class Palette
{
public:
    static constexpr std::size_t size = static_cast<std::size_t> (ColourRole::badgeText) + 1;

    static Palette light();
    static Palette dark();

    juce::Colour operator[] (ColourRole role) const { return colours[static_cast<std::size_t> (role)]; }
    juce::Colour& operator[] (ColourRole role) { return colours[static_cast<std::size_t> (role)]; }

private:
    std::array<juce::Colour, size> colours;
};
} // namespace quarvel::kx
