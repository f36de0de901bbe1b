/*
 * Pairs a grid of swatches with a drop-down that uses it as its popup. The grid owns the colours
 * and the selected id, and the picker derives its caption and preview from them, so the two cannot
 * disagree about the choice. A click selects in the grid, whose callback lets the picker refresh
 * its caption, close the popup and then report.
 */
#include "widgets/kx/pickers/ColorPicker.h"

#include "widgets/kx/Panel.h"

namespace quarvel::kx
{

ColorGrid::ColorGrid()
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void ColorGrid::addColour (ColorItem item)
{
    items.push_back (std::move (item));
    repaint();
}

void ColorGrid::setSelectedId (int id)
{
    selectedId = id;
    repaint();
}

const ColorItem* ColorGrid::getSelectedItem() const
{
    const auto found = std::ranges::find (items, selectedId, &ColorItem::id);
    return found != items.end() ? &*found : nullptr;
}

CellLayout ColorGrid::getLayout() const
{
    const auto& style = getStyle();
    return {
        static_cast<int> (items.size()), style.columns, style.swatchWidth, style.swatchHeight, style.gap, style.padding
    };
}

void ColorGrid::paint (juce::Graphics& g)
{
    const auto& style = getStyle();
    const auto layout = getLayout();
    const auto* selected = getSelectedItem();

    Widget::paint (g);
    Panel::draw (g, style.panelVariant, getLocalBounds());

    for (int index = 0; const auto& item : items)
    {
        const auto cell = layout.getCell (index++);
        g.setColour (item.colour);
        g.fillRect (cell);

        // Compares addresses rather than ids, so that of several items with the same id only the
        // first gets the ring.
        if (&item == selected)
        {
            g.setColour (style.highlightColour);
            // The outline is drawn inwards from the enlarged rectangle, so it fills just the gap.
            // For a cell from 10 to 30 and a gap of 3 it runs from 7 to 33 and stops at the
            // swatch's edge; neighbours painted later do not cover it.
            g.drawRect (cell.expanded (style.gap), style.gap);
        }
    }
}

void ColorGrid::mouseDown (const juce::MouseEvent& event)
{
    const auto index = getLayout().indexAt (event.position);
    if (! index)
        return;

    const auto& item = items[*index];
    setSelectedId (item.id);

    // An item carrying the id that stands for no selection can be marked in the grid, but is not
    // reported.
    if (item.id != noSelection)
        notify (onColourChosen, item.id, item.colour, item.name);
}

// The base is constructed before the grid member, so it may only store this reference, not use it
// yet.
ColorPicker::ColorPicker() : DropDown (grid)
{
    grid.onColourChosen = [this] (int id, juce::Colour colour, const juce::String& name)
    {
        setSelectedId (id);
        // Closing comes before the report, so a handler finds the popup gone and the new choice
        // already in place.
        closePopup();
        notify (onChange, id, colour, name);
    };
}

void ColorPicker::setSelectedId (int id)
{
    grid.setSelectedId (id);

    const auto* item = grid.getSelectedItem();
    setText (item != nullptr ? item->name : juce::String());
    repaint();
}

const ColorPickerStyle& ColorPicker::getStyle() const
{
    return activeTheme().colorPickerStyles[ColorPickerVariant::Default][getDropDownState()];
}

juce::Rectangle<float> ColorPicker::preparePopup()
{
    return { grid.getLayout().getWidth(), grid.getLayout().getHeight() };
}

void ColorPicker::drawPreview (juce::Graphics& g, juce::Rectangle<float> area) const
{
    const auto& style = getStyle();
    // Centring settles the swatch's height in the area; its left edge is then moved back to the
    // area's, leaving the gap on the right before the caption.
    const auto swatch = area.withSizeKeepingCentre (style.swatchWidth, style.swatchHeight).withX (area.getX());

    if (const auto* item = grid.getSelectedItem())
        KxGraphics::fillAndOutlinePath (g, item->colour, style.swatchBorderColour, swatch, style.swatchBorderWidth,
                                        style.swatchCornerRadius);
}

} // namespace quarvel::kx
