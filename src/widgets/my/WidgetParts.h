#pragma once

#include "assets/Fonts.h"
#include "widgets/my/Glyphs.h"

// What each of the My* widgets needs to know to paint itself. The values are in WidgetTheme.h.

namespace quarvel
{
/** A colour written 0xAARRGGBB that, unlike `juce::Colour`, can be a compile-time constant. */
struct Argb
{
    constexpr Argb (juce::uint32 argb = 0) : value (argb) {}
    operator juce::Colour() const { return juce::Colour (value); }

    juce::uint32 value;
};

struct StateColours
{
    Argb text, fill, stroke;
};

struct ScrollbarColours
{
    Argb thumbFill, thumbStroke, trackFill, trackStroke;
};

struct CheckboxTheme
{
    Face font;
    float fontHeight;
    int height;
    Glyph checkedGlyph, uncheckedGlyph;
    float glyphSize;
    Argb normalColour, hoverColour, pressedColour, disabledColour;
};

struct ButtonTheme
{
    Face font;
    float fontHeight, cornerRadius, strokeWidth;
    int height;
    StateColours normal, hover, pressed, disabled;
};

struct IconButtonTheme
{
    ButtonTheme button;
    int iconX;
    float iconSize;
};

/** What every list and grid has: a box, and cells in three states. */
struct CellGridTheme
{
    float cornerRadius, cellStrokeWidth;
    int cellHeight; ///< 0 makes the cells square
    Argb backgroundFill, backgroundStroke;
    float padding; ///< also the width of the box's border
    StateColours normal, hover, selected;
};

struct ListTheme
{
    CellGridTheme cells;
    Face font;
    float fontHeight;
    int textPaddingLeft, textPaddingRight;
    int glyphX;
    float glyphSize;
    Glyph glyph; ///< marks the selected row
};

struct GridListTheme
{
    CellGridTheme cells;
    Face font;
    float fontHeight;
};

struct IconGridTheme
{
    CellGridTheme cells;
    int iconMargin;
};

/** Colour cells bring their own fill, so only the strokes of the states count. */
using ColourGridTheme = CellGridTheme;

struct ScrollbarTheme
{
    int width, minThumbLength;
    float thumbCornerRadius, thumbStrokeWidth;
    float padding; ///< also the width of the track's border
    float trackCornerRadius;
    ScrollbarColours normal, hover, dragging;
};

/** The frame around something that scrolls. The gap is the line between the content and the scroll bar. */
struct ScrollFrameTheme
{
    ScrollbarTheme scrollbar;
    Argb fill;
    float cornerRadius;
    int borderWidth;
    Argb borderColour;
    int padding, gapWidth;
    Argb gapColour;
};

struct ScrollableList
{
    ListTheme list;
    ScrollFrameTheme frame;
};

struct ScrollableIconGrid
{
    IconGridTheme grid;
    ScrollFrameTheme frame;
};

/** The closed box of a combo or picker. */
struct ComboHeaderTheme
{
    Face font;
    float fontHeight = 15.4f, cornerRadius = 0.0f, strokeWidth = 0.0f;
    int height = 24, textPaddingLeft = 8, textPaddingRight = 26, arrowPaddingRight = 5;
    float arrowSize = 20.0f;
    Glyph arrowGlyph = Glyph::arrowDropDown;
    StateColours normal, hover, open, disabled;
};

struct ComboTheme
{
    ListTheme list;
    ComboHeaderTheme header;
};

struct ComboGridTheme
{
    GridListTheme grid;
    ComboHeaderTheme header;
};

struct ScrollableComboTheme
{
    ScrollableList list;
    ComboHeaderTheme header;
};

struct ColourPickerTheme
{
    ColourGridTheme grid;
    ComboHeaderTheme header;
    int width;
};

struct IconPickerTheme
{
    ScrollableIconGrid grid;
    ComboHeaderTheme header;
    int width;
};

struct TextFieldTheme
{
    Face font;
    float fontHeight, cornerRadius, strokeWidth;
    Argb textColour, fill, stroke, focusedFill, focusedStroke;
};
} // namespace quarvel
