#pragma once

// What the user may choose from for a box's look, the same in every view that edits one.
namespace quarvel
{
namespace kx
{
class ColorPicker;
class IconPicker;
} // namespace kx

/** Offers the sixteen box colours; their ids are positions in the controller palette. */
void addBoxColours (kx::ColorPicker&);

/** Offers no icon at all, then the instrument and studio pictures. */
void addBoxIcons (kx::IconPicker&);

} // namespace quarvel
