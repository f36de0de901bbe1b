/*
 * Builds the light and dark palettes from one table that holds both themes' colours side by side.
 * A pointer to a member picks the column, so both themes run through the same loop and fill the
 * same roles. The greys are computed instead and come out alike in both. Each call returns a new
 * Palette by value and keeps no state.
 */
#include "themes/Palette.h"

namespace quarvel::kx
{
namespace
{
struct Entry
{
    ColourRole role;
    juce::uint32 light;
    juce::uint32 dark;
};

using enum ColourRole;

// The greys are roles 0 to 15, so their count is the last one's number plus one. A grey's role
// number is also its factor in makePalette, so the ramp has to stay first and without gaps.
constexpr int numGreys = static_cast<int> (white) + 1;
// Multiplying a hex digit by 0x11 repeats it: 10 * 17 = 170, or 0xAA. The last grey gives 15 * 17
// = 255, the largest level that a uint8 holds.
constexpr int greyStep = 0x11;

// Colours read 0xAARRGGBB, light before dark. makePalette stores a row by its role, so the order
// of rows is free. Alpha may be below full: chartArea's 0x33 is 51 of 255, or 20 percent.
constexpr Entry entries[] {
    { debugBackground1, 0xFF0000FF, 0xFF00FF00 },
    { debugBackground2, 0xFF66AA66, 0xFF66FF66 },
    { debugBackground3, 0xFFAA80AA, 0xFF008000 },
    { panel, 0xFFD9D9DA, 0xFF404144 },
    { control, 0xFFFFFFFF, 0xFF646465 },
    { surface, 0xFFF1F0EF, 0xFF313234 },
    { surfaceLight, 0xFFEDECEB, 0xFF535455 },
    { surfaceDark, 0xFFE5E4E3, 0xFF28292B },
    { surfaceTop, 0xFFF3F2F1, 0xFF434446 },
    { surfaceBottom, 0xFFE5E4E3, 0xFF28292B },
    { border, 0xFFBDBDBD, 0xFF888888 },
    { borderTop, 0xFFFFFFFF, 0x22FFFFFF },
    { borderBottom, 0x22000000, 0xBB000000 },
    { text, 0xFF494848, 0xFFE0E0E0 },
    { textInverse, 0xFFE0E0E0, 0xFF494848 },
    { textBright, 0xFFEDECEB, 0xFFFFFFFF },
    { textOnAccent, 0xFFE5E4E3, 0xFF2B4451 },
    { accent, 0xFF2289BA, 0xFF81CDF4 },
    { accentLight, 0xFF469CC5, 0xFF96D5F5 },
    { accentDark, 0xFF1C729B, 0xFF6BAACB },
    { highlight, 0xFFFBAE20, 0xFFCD9060 },
    { secondary, 0xFFFFA000, 0xFFFFA000 },
    { secondaryLight, 0xFFFFD149, 0xFFFFD149 },
    { secondaryDark, 0xFFC67100, 0xFFC67100 },
    { neutral, 0xFF888888, 0xFF888888 },
    { neutralLight, 0xFFAAAAAA, 0xFFAAAAAA },
    { neutralDark, 0xFF707070, 0xFF707070 },
    { dialog, 0xFFECECEC, 0xFF404144 },
    { error, 0xFFFF0000, 0xFFFF0000 },
    { warning, 0xFFFFA500, 0xFFFFA500 },
    { success, 0xFF00C853, 0xFF00C853 },
    { info, 0xFF2196F3, 0xFF2196F3 },
    { gridBackground, 0xFF3F6D83, 0xFF222222 },
    { pageButton, 0xFF8F979B, 0xFF777777 },
    { pageButtonCurrent, 0xFF84B3C9, 0xFF5293B1 },
    { topButton, 0xFF8F979B, 0xFF777777 },
    { topButtonPlaying, 0xFFF14848, 0xFFBC3D3D },
    { boxError, 0xFFAAAAAA, 0xFF999999 },
    { separator, 0xFFB0B0B0, 0xFF999999 },
    { chartBackground, 0xFFFFFFFF, 0xFF333333 },
    { chartGrid, 0xFFCCCCCC, 0xFF444444 },
    { chartLine, 0xFF2289BA, 0xFF81CDF4 },
    { chartArea, 0x332289BA, 0x3381CDF4 },
    { watermark, 0xFFBBBBBB, 0xFF666666 },
    { waveformBackground, 0xFFE8E8E8, 0xFF3C3C3C },
    { waveform, 0xFF3F6D83, 0xFF5293B1 },
    { waveformGrid, 0x99000000, 0x33FFFFFF },
    { waveformPlayhead, 0xFF5B879C, 0xFF568CBE },
    { panelFill, 0xFFE4E4E4, 0xFF3C3C3C },
    { panelOutline, 0xFFBBBBBB, 0xFF555555 },
    { timelineBackground, 0xFFF2F2F2, 0xFF3C3C3C },
    { barNumber, 0xFF888888, 0xFF888888 },
    { clipText, 0xFF333333, 0xBB000000 },
    { outsideMarkers, 0x66EEEEEE, 0x66111111 },
    { dropHint, 0xFF666666, 0xFF888888 },
    { silencedClip, 0xFFAAAAAA, 0xFF999999 },
    { defaultClip, 0xFFDDDDDD, 0xFFDDDDDD },
    { markerLine, 0xFF555555, 0xFF888888 },
    { strip, 0xFFEEEEEE, 0xFF333333 },
    { stripLabel, 0xFF666666, 0xFFBBBBBB },
    { meterTrack, 0xFFCCCCCC, 0xFF555555 },
    { headerText, 0xFF666666, 0xFFAAAAAA },
    { rowWaveform, 0xFFF3F3F3, 0xFF222222 },
    { playerWaveform, 0xFFFFFFFF, 0xFF222222 },
    { playerPlayhead, 0x66000000, 0x66FFFFFF },
    { treeSelection, 0xFFDDDDDD, 0xFF444444 },
    { listSelection, 0xFFB6D5E3, 0xFF2E5163 },
    { badgeText, 0xFFFFFFFF, 0xFF000000 },
};

// 16 greys and 68 rows make the 84 entries of Palette::size, which is derived from badgeText; a
// role added after badgeText has to take its place there. Only the count is compared, so give each
// role past white exactly one row.
static_assert (numGreys + std::size (entries) == Palette::size, "Every role needs its colours");

Palette makePalette (juce::uint32 Entry::*column)
{
    Palette palette;

    for (int grey = 0; grey < numGreys; ++grey)
    {
        const auto level = static_cast<juce::uint8> (grey * greyStep);
        palette[static_cast<ColourRole> (grey)] = juce::Colour (level, level, level);
    }

    for (const auto& entry : entries)
        palette[entry.role] = juce::Colour (entry.*column);

    return palette;
}
} // namespace

Palette Palette::light()
{
    return makePalette (&Entry::light);
}

Palette Palette::dark()
{
    return makePalette (&Entry::dark);
}
} // namespace quarvel::kx
