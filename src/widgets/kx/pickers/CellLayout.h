#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>

namespace quarvel::kx
{

/** Equal cells set out in rows, with a gap between them and padding around them. */
struct CellLayout
{
    int count = 0;
    int columns = 1;
    float cellWidth = 0.0f, cellHeight = 0.0f, gap = 0.0f, padding = 0.0f;

    int getRows() const { return (count + columns - 1) / columns; }
    float getWidth() const { return extentOf (columns, cellWidth); }
    float getHeight() const { return extentOf (getRows(), cellHeight); }

    juce::Rectangle<float> getCell (int index) const
    {
        return { padding + static_cast<float> (index % columns) * (cellWidth + gap),
                 padding + static_cast<float> (index / columns) * (cellHeight + gap), cellWidth, cellHeight };
    }

    /** Nothing for a point in a gap or in the padding. */
    std::optional<size_t> indexAt (juce::Point<float> point) const
    {
        for (int index = 0; index < count; ++index)
            if (getCell (index).contains (point))
                return static_cast<size_t> (index);
        return std::nullopt;
    }

    float extentOf (int cells, float size) const
    {
        return static_cast<float> (cells) * (size + gap) - gap + 2.0f * padding;
    }
};

} // namespace quarvel::kx
