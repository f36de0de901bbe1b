#pragma once

#include "widgets/Shapes.h"
#include "widgets/kx/pickers/CellLayout.h"
#include "widgets/my/WidgetTheme.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace quarvel
{
/** Items in rows of equal cells, one of which can be chosen: the base of every My* list and grid. It makes itself as
    tall as its items need. Message thread only. */
class MyCellGrid : public juce::Component
{
public:
    static constexpr int none = -1;

    struct Item
    {
        juce::String text;
        int id;
    };

    void addItem (const juce::String& text, int id);
    void clear();
    const std::vector<Item>& getItems() const { return items; }

    /** Called with the id of the item that the user presses. */
    void setOnChange (std::function<void (int id)> callback) { onChange = std::move (callback); }

    /** Selects the first item with this id, or else the very first, and returns its index: `none` without items. */
    int indexOfId (int id);

    int getSelectedIndex() const { return selectedIndex; }
    int getSelectedId() const { return selectedIndex == none ? none : items[(size_t) selectedIndex].id; }
    juce::String getSelectedText() const { return selectedIndex == none ? "" : items[(size_t) selectedIndex].text; }

    /** Cells are whole pixels wide, so the grid may come out a little narrower than asked. */
    void setColumns (int columns, int width);
    void setGridWidth (int width) { setColumns (layout.columns, width); }

    int getCellHeight() const { return (int) layout.cellHeight; }
    int getContentHeight() const { return (int) layout.getHeight(); }
    juce::Rectangle<int> getCellBounds (int index) const { return layout.getCell (index).toNearestInt(); }

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent& event) override { setHoverIndex (indexAt (event.getPosition())); }
    void mouseExit (const juce::MouseEvent&) override { setHoverIndex (none); }
    void mouseDown (const juce::MouseEvent&) override;

protected:
    struct Cell
    {
        const Item& item;
        juce::Rectangle<int> bounds;
        Shapes::Corners corners;
        StateColours colours;
        bool isSelected;
    };

    explicit MyCellGrid (const CellGridTheme&);

    virtual int indexAt (juce::Point<int>) const;
    virtual bool reportsRepeatedChoice() const { return false; }
    virtual void paintCellBackground (juce::Graphics&, const Cell&) const;

    /** Called with the cell's text colour set. */
    virtual void paintCellContent (juce::Graphics&, const Cell&) const {}

private:
    Cell describeCell (int index) const;
    void setHoverIndex (int);
    void itemsChanged();

    const CellGridTheme cellTheme;
    kx::CellLayout layout;
    std::vector<Item> items;
    int hoverIndex = none, selectedIndex = none;
    std::function<void (int id)> onChange;
};
} // namespace quarvel
