#pragma once

#include "widgets/kx/pickers/CellLayout.h"
#include "widgets/kx/pickers/DropDown.h"

namespace quarvel::kx
{

struct ColorItem
{
    int id;
    juce::Colour colour;
    juce::String name;
};

using OnColourChosen = std::function<void (int id, juce::Colour, const juce::String& name)>;

/** Swatches to choose from, with a ring around the selected one. Message thread only. */
class ColorGrid final : public Widget
{
public:
    OnColourChosen onColourChosen;

    ColorGrid();

    void addColour (ColorItem);

    void setSelectedId (int id);
    int getSelectedId() const { return selectedId; }
    /** The first item with the selected id, or null. */
    const ColorItem* getSelectedItem() const;

    CellLayout getLayout() const;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    static const ColorGridStyle& getStyle() { return activeTheme().colorGridStyles[ColorGridVariant::Default]; }

    std::vector<ColorItem> items;
    int selectedId = noSelection;
};

/** A drop-down that shows a colour as a swatch with its name. Message thread only. */
class ColorPicker : public DropDown
{
public:
    OnColourChosen onChange;

    ColorPicker();

    void addColour (int id, juce::Colour colour, const juce::String& name) { grid.addColour ({ id, colour, name }); }

    /** Never reports. An id that no colour has shows neither swatch nor name. */
    void setSelectedId (int id);
    int getSelectedId() const { return grid.getSelectedId(); }
    void clearSelection() { setSelectedId (noSelection); }

private:
    const ColorPickerStyle& getStyle() const override;
    juce::Rectangle<float> preparePopup() override;
    float getPreviewWidth() const override { return getStyle().swatchWidth + getStyle().swatchGap; }
    void drawPreview (juce::Graphics&, juce::Rectangle<float>) const override;

    ColorGrid grid;
};

} // namespace quarvel::kx
