/*
 * Shows catalogue icons in a grid and, in the filter, puts that grid in a scrolling pane under a
 * search row. Icons are plain catalogue indices, and names and keywords are looked up when needed.
 * The filter rebuilds the grid on each search, from the added icons or, if there are none, from
 * the whole catalogue. Whenever the grid's content changes, the pane must be told the new height,
 * since the grid does not report it.
 */
#include "widgets/kx/pickers/IconGrid.h"

#include "assets/IconCatalogue.h"
#include "assets/IconSet.h"
#include "widgets/kx/Panel.h"

namespace quarvel::kx
{
namespace
{
const IconRecord* findRecord (int icon)
{
    const auto catalogue = getIconCatalogue();
    // The range check lets callers pass any index, including one that stands for no selection;
    // they get null instead of a read outside the catalogue.
    return juce::isPositiveAndBelow (icon, catalogue.size()) ? &catalogue[static_cast<size_t> (icon)] : nullptr;
}
} // namespace

juce::String getIconName (int icon)
{
    const auto* record = findRecord (icon);
    return record != nullptr ? record->name : juce::String();
}

IconGrid::IconGrid (IconGridVariant variantToUse) : variant (variantToUse)
{
    setMouseCursor (juce::MouseCursor::PointingHandCursor);
}

void IconGrid::addIcon (int icon)
{
    icons.push_back (icon);
    repaint();
}

void IconGrid::clear()
{
    // The selected icon is kept, so its highlight returns when a later refill brings the icon
    // back.
    icons.clear();
    repaint();
}

void IconGrid::setSelectedIcon (int icon)
{
    selectedIcon = icon;
    repaint();
}

std::optional<juce::Rectangle<float>> IconGrid::getSelectedCell() const
{
    const auto found = std::ranges::find (icons, selectedIcon);
    if (found == icons.end())
        return std::nullopt;
    // The cell follows from the place in the grid, not from the icon's index: with icons 7, 3 and
    // 9 and 3 selected, it is cell 1.
    return getLayout().getCell (static_cast<int> (found - icons.begin()));
}

CellLayout IconGrid::getLayout() const
{
    const auto& style = getStyle();
    return {
        static_cast<int> (icons.size()), style.columns, style.cellSize, style.cellSize, style.cellGap, style.padding
    };
}

void IconGrid::paint (juce::Graphics& g)
{
    const auto& style = getStyle();
    Widget::paint (g);

    if (style.drawPanel)
        Panel::draw (g, style.panelVariant, getLocalBounds());

    // Painted before the icons so that it lies behind them. With a gap of 6 and an inset of 2 it
    // reaches 4 beyond the cell on each side.
    if (const auto cell = getSelectedCell())
    {
        g.setColour (style.highlightColour);
        g.fillRoundedRectangle (cell->expanded (style.cellGap - style.highlightInset), style.cellGap);
    }

    const auto layout = getLayout();
    for (int index = 0; const auto icon : icons)
    {
        const auto cell = layout.getCell (index++);
        // Inside a scrolling pane much of the grid may be out of sight, and those icons are not
        // drawn. The index has already moved on, so the later cells stay in place.
        if (! g.clipRegionIntersects (cell.getSmallestIntegerContainer()))
            continue;

        g.setColour (icon == selectedIcon ? style.selectedIconColour : style.iconColour);
        IconSet::drawIcon (g, icon, cell);
    }
}

void IconGrid::mouseDown (const juce::MouseEvent& event)
{
    if (const auto index = getLayout().indexAt (event.position))
    {
        setSelectedIcon (icons[*index]);
        notify (onChange, selectedIcon, IconSet::getIcon (selectedIcon), getIconName (selectedIcon));
    }
}

IconGridFilter::IconGridFilter()
{
    searchRow.onSearch = [this] (const juce::String&) { filterIcons(); };
    grid.onChange = [this] (int icon, const juce::Path& path, const juce::String& name)
    { notify (onChange, icon, path, name); };

    addAndMakeVisible (searchRow);
    addAndMakeVisible (pane);
    // Fills the grid with the whole catalogue at once, so that it is usable without any call to
    // addIcon().
    filterIcons();
}

void IconGridFilter::addIcon (int icon)
{
    // Until now the grid showed the catalogue; the first added icon replaces it rather than
    // joining it.
    if (offeredIcons.empty())
        grid.clear();

    offeredIcons.push_back (icon);
    showIfMatching (icon);
    pane.setContentHeight (grid.getLayout().getHeight());
}

void IconGridFilter::setSelectedIcon (int icon)
{
    grid.setSelectedIcon (icon);
    scrollToSelected();
}

void IconGridFilter::scrollToSelected()
{
    // If the selected icon is not in the grid, the empty rectangle's centre of 0 scrolls to the
    // top.
    pane.centreOn (grid.getSelectedCell().value_or (juce::Rectangle<float>()).getCentreY());
}

float IconGridFilter::getContentWidth() const
{
    // Room for the scroll bar is counted even while it is hidden, so the width does not change as
    // a search shortens the grid.
    return grid.getLayout().getWidth() + pane.getScrollbarAllowance() + 2.0f * getStyle().padding;
}

void IconGridFilter::paint (juce::Graphics& g)
{
    Widget::paint (g);
    Panel::draw (g, getStyle().panelVariant, getLocalBounds());
}

void IconGridFilter::resized()
{
    auto area = getLocalBounds().reduced (juce::roundToInt (getStyle().padding));
    searchRow.setBounds (area.removeFromTop (searchRow.getPreferredHeight()));
    pane.setBounds (area.withTrimmedTop (juce::roundToInt (getStyle().searchGap)));
    // Centring depends on the pane's height, so it has to follow setBounds().
    scrollToSelected();
}

const IconGridFilterStyle& IconGridFilter::getStyle()
{
    return activeTheme().iconGridFilterStyles[IconGridFilterVariant::Default];
}

SearchRow::Look IconGridFilter::getSearchLook()
{
    return { getStyle().searchFieldColour, getStyle().searchIconColour, getStyle().padding };
}

void IconGridFilter::filterIcons()
{
    grid.clear();

    // Just one of the two loops does any work: this one when nothing was added, the next one
    // otherwise.
    if (offeredIcons.empty())
        for (int icon = 0; icon < icon::count; ++icon)
            showIfMatching (icon);

    for (const auto icon : offeredIcons)
        showIfMatching (icon);

    pane.setContentHeight (grid.getLayout().getHeight());
    // A new search starts from its first match, not from where the previous result was scrolled
    // to.
    pane.scrollTo (0.0f);
}

void IconGridFilter::showIfMatching (int icon)
{
    // Spaces around the typed text are ignored, and an index outside the catalogue is passed over,
    // so an unknown added icon never reaches the grid.
    if (const auto* record = findRecord (icon); record != nullptr && record->matches (searchRow.getText().trim()))
        grid.addIcon (icon);
}

} // namespace quarvel::kx
