#pragma once

#include <array>
#include <cstdint>

namespace quarvel
{
/** One colour that a box, a page or a group can take, as the window draws it and as the controller lights it. */
struct PaletteColour
{
    int ledIndex;
    std::uint32_t argb;
    const char* name;
};

/** Projects store positions in this list, so entries never move. LED indices and names repeat. */
inline constexpr auto ControllerPalette = std::to_array<PaletteColour> ({
    { 0, 0xFF444444, "off" },
    { 9, 0xFFFF8800, "Orange" },
    { 109, 0xFFFFD363, "Golden Tainoi" },
    { 13, 0xFFFFEE00, "Canary" },
    { 100, 0xFFD6BE3E, "Pale yellow" },
    { 17, 0xFF94E729, "Inch Worm" },
    { 21, 0xFF00C415, "Green" },
    { 28, 0xFF9DFFB6, "Mint Green" },
    { 33, 0xFF00FAB2, "Spring Green" },
    { 37, 0xFF78E2FF, "Bright Turquoise" },
    { 45, 0xFF71ACFF, "Blue" },
    { 48, 0xFFC391FF, "Melrose" },
    { 80, 0xFF8C6AFF, "Violet" },
    { 49, 0xFFB061FF, "Indigo" },
    { 53, 0xFFE74BFF, "Light Violet" },
    { 57, 0xFFFF40B3, "Rose" },
    { 56, 0xFFFFA4E2, "Dusty Pink" },
    { 1, 0xFF999999, "Light Gray" },
    { 2, 0xFFBBBBBB, "Silver" },
    { 3, 0xFFDDDDDD, "White Smoke" },
    { 7, 0xFF891E28, "Dark Red" },
    { 6, 0xFFB82834, "Crimson" },
    { 5, 0xFFF44C2F, "Coral Red" },
    { 59, 0xFFB40A57, "Deep Magenta" },
    { 58, 0xFFD40B78, "Fuchsia" },
    { 57, 0xFFEF1AB0, "Hot Pink" },
    { 11, 0xFFB65E38, "Burnt Orange" },
    { 10, 0xFFEA793A, "Orange" },
    { 9, 0xFFF39650, "Light Orange" },
    { 47, 0xFF2115F8, "Royal Blue" },
    { 46, 0xFF214AF9, "Azure Blue" },
    { 45, 0xFF33BFFA, "Sky Blue" },
    { 15, 0xFFD3EA45, "Lime" },
    { 14, 0xFFE3FC62, "Lemon" },
    { 13, 0xFFF9FEBD, "Light Yellow" },
    { 23, 0xFF0ED018, "Emerald" },
    { 22, 0xFF1AFB2F, "Spring Green" },
    { 21, 0xFF2FFE80, "Mint" },
    { 55, 0xFFC525F4, "Vivid Magenta" },
    { 54, 0xFFE83AF4, "Orchid" },
    { 53, 0xFFF672E0, "Light Pink" },
    { 39, 0xFF1BAEDC, "Cyan" },
    { 38, 0xFF1AA6B2, "Teal" },
    { 37, 0xFF1AEEFA, "Aqua" },
    { 43, 0xFF288ECD, "Cerulean" },
    { 42, 0xFF257F9B, "Steel Blue" },
    { 41, 0xFF2BD9DC, "Turquoise" },
    { 51, 0xFF6637D5, "Indigo" },
    { 50, 0xFF743ADA, "Purple" },
    { 49, 0xFF7D4BDA, "Lavender" },
    { 35, 0xFF128267, "Deep Turquoise" },
    { 34, 0xFF18AB97, "Medium Turquoise" },
    { 33, 0xFF10E9BA, "Light Turquoise" },
});

/** Positions of the entries that have a fixed meaning. */
namespace palette
{
inline constexpr int off = 0;
inline constexpr int lightGray = 17;
inline constexpr int darkRed = 20;
inline constexpr int coralRed = 22;
} // namespace palette

constexpr bool isPaletteIndex (int index) noexcept
{
    return index >= 0 && index < static_cast<int> (ControllerPalette.size());
}

/** The entry at a position; one outside the palette reads as "off". */
constexpr const PaletteColour& paletteColour (int index) noexcept
{
    return ControllerPalette[static_cast<std::size_t> (isPaletteIndex (index) ? index : palette::off)];
}
} // namespace quarvel
