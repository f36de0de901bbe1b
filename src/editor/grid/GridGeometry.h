#pragma once

#include "core/model/BoxIds.h"
#include "core/model/GridSelection.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>

// Where everything on the grid lies: the pads, the group stop buttons above them and the page buttons to their right.
namespace quarvel::grid
{
inline constexpr int cellSize = 60;
inline constexpr int cellGap = 3;
inline constexpr int cellPitch = cellSize + cellGap;
inline constexpr int margin = 8;
inline constexpr int sectionGap = 6;
inline constexpr float cellCornerRadius = 2.0f;

inline constexpr int padsExtent = gridSize * cellPitch - cellGap;
inline constexpr int padsLeft = margin;
inline constexpr int padsTop = margin + cellSize + sectionGap;
inline constexpr int pageColumnLeft = padsLeft + padsExtent + sectionGap;

/** The grid's width, and its height. */
inline constexpr int extent = padsTop + padsExtent + margin;

juce::Rectangle<int> padBounds (int pad);
juce::Rectangle<int> topButtonBounds (int column);
juce::Rectangle<int> pageButtonBounds (int page);
juce::Rectangle<int> pagesLabelBounds();

// What lies under a point. Each target also owns the first pixel of the gap after it; the rest belongs to nothing.
std::optional<int> padUnder (juce::Point<int>);
std::optional<int> topButtonUnder (juce::Point<int>);
std::optional<int> pageButtonUnder (juce::Point<int>);

/** Whether the point is on the small square of a pad that stops what it plays. */
bool isOnStopCorner (juce::Point<int>);

/** The pads that a rubber band between two points touches. A gap counts with the pad before it. */
GridSelection padsBetween (juce::Point<int>, juce::Point<int>);
} // namespace quarvel::grid
