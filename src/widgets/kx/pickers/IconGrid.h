#pragma once

#include "widgets/kx/inputs/SearchRow.h"
#include "widgets/kx/lists/ScrollPane.h"
#include "widgets/kx/pickers/CellLayout.h"

namespace quarvel::kx
{

/** Reports an icon by its index in the catalogue, with its outline and its name. */
using OnIconChosen = std::function<void (int icon, const juce::Path&, const juce::String& name)>;

/** The catalogue's name for an icon; empty for an index outside it. */
juce::String getIconName (int icon);

/** Icons to choose from, with a highlight behind the selected one. Message thread only. */
class IconGrid final : public Widget
{
public:
    OnIconChosen onChange;

    explicit IconGrid (IconGridVariant = IconGridVariant::Default);

    void addIcon (int icon);
    void clear();
    const std::vector<int>& getIcons() const { return icons; }

    void setSelectedIcon (int icon);
    int getSelectedIcon() const { return selectedIcon; }
    /** Nothing when the selected icon is not in the grid. */
    std::optional<juce::Rectangle<float>> getSelectedCell() const;

    CellLayout getLayout() const;

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    const IconGridStyle& getStyle() const { return activeTheme().iconGridStyles[variant]; }

    const IconGridVariant variant;
    std::vector<int> icons;
    int selectedIcon = noSelection;
};

/** A scrolling icon grid under a search row that looks through names and keywords. It offers the whole catalogue
    until icons are added. Message thread only. */
class IconGridFilter final : public Widget
{
public:
    OnIconChosen onChange;

    IconGridFilter();

    void addIcon (int icon);

    /** Selects an icon and scrolls to it. */
    void setSelectedIcon (int icon);
    int getSelectedIcon() const { return grid.getSelectedIcon(); }
    void scrollToSelected();

    void clearSearch() { searchRow.clear(); }
    void focusSearch() { searchRow.grabFocus(); }

    float getContentWidth() const;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    static const IconGridFilterStyle& getStyle();
    static SearchRow::Look getSearchLook();

    void filterIcons();
    void showIfMatching (int icon);

    std::vector<int> offeredIcons;
    SearchRow searchRow { {}, getSearchLook };
    IconGrid grid { getStyle().iconGridVariant };
    ScrollPane pane { grid, getStyle().scrollbarGap };
};

} // namespace quarvel::kx
