#pragma once

#include "widgets/my/lists/MyCellGrid.h"

namespace quarvel
{
/** A column of text rows with a tick on the selected one. It reports every press, also of the selected row. */
class MyList : public MyCellGrid
{
public:
    explicit MyList (const ListTheme& part) : MyCellGrid (part.cells), theme (part) {}

private:
    int indexAt (juce::Point<int>) const override;
    bool reportsRepeatedChoice() const override { return true; }
    void paintCellContent (juce::Graphics&, const Cell&) const override;

    const ListTheme theme;
};

/** Short texts in columns. */
class MyGridList : public MyCellGrid
{
public:
    explicit MyGridList (const GridListTheme& part) : MyCellGrid (part.cells), theme (part) {}

private:
    void paintCellContent (juce::Graphics&, const Cell&) const override;

    const GridListTheme theme;
};

/** Patches of colour. An item's id is a position in the controller palette. */
class MyColourGrid : public MyCellGrid
{
public:
    explicit MyColourGrid (const ColourGridTheme& part) : MyCellGrid (part), theme (part) {}

private:
    void paintCellBackground (juce::Graphics&, const Cell&) const override;

    const ColourGridTheme theme;
};

/** Icons in square cells. An item's id is an index into the icon catalogue. */
class MyIconGrid : public MyCellGrid
{
public:
    explicit MyIconGrid (const IconGridTheme& part) : MyCellGrid (part.cells), iconMargin (part.iconMargin) {}

private:
    void paintCellContent (juce::Graphics&, const Cell&) const override;

    const int iconMargin;
};
} // namespace quarvel
