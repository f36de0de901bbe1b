#pragma once

// What the user may choose from for a box's look, the same in every view that edits one.
namespace quarvel
{
namespace kx
{
class ColorPicker;
class IconPicker;
} // namespace kx

/** Positions in the controller palette. */
inline constexpr int boxColours[] { 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 22, 16, 17, 19 };

/** Offers the sixteen box colours, with those positions as their ids. */
void addBoxColours (kx::ColorPicker&);

/** Offers no icon at all, then the instrument and studio pictures. */
void addBoxIcons (kx::IconPicker&);

} // namespace quarvel
