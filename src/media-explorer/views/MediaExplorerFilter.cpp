/*
 * Collects the filter criteria in one state object and reports it whole after a change. The
 * control of a criterion writes into state and calls notifyChanged, which refreshes the controls
 * and then hands the state to onFilterChanged. updateControls works out what is visible from busy,
 * the number of active criteria and whether filtersButton is selected. The count badge and the
 * labels are painted rather than being components, so paint and resized have to agree on
 * positions.
 */
#include "media-explorer/views/MediaExplorerFilter.h"

#include "media-explorer/views/ExplorerLayout.h"
#include "media-explorer/views/MediaPainting.h"
#include "music-tools/Keys.h"

namespace quarvel
{
namespace
{
constexpr int anyKey = 0;
constexpr int searchWidth = 150, badgeSize = 16, gap = 4;
constexpr int detailRowY = 27, detailRowHeight = 26;
} // namespace

MediaExplorerFilter::MediaExplorerFilter()
{
    // The panel's splitter and its toggle button lie under the bar.
    setInterceptsMouseClicks (false, true);

    initTopRow();
    initBpmField (bpmMinField, "min", "BPM from", state.bpmMin);
    initBpmField (bpmMaxField, "max", "BPM to", state.bpmMax);
    initKeySelect();
    initTypeButton (loopButton, state.loopOnly, state.oneShotOnly);
    initTypeButton (oneShotButton, state.oneShotOnly, state.loopOnly);
    updateControls();
}

void MediaExplorerFilter::initTopRow()
{
    filtersButton.setTooltip ("Show / hide detailed filters");
    filtersButton.onClick = [this]
    {
        // Toggled first, because areDetailsShown reads the button. Closing the row leaves its
        // criteria in state, so they stay in force.
        filtersButton.toggleSelected();
        updateControls();
        onLayoutChanged();
    };
    addChildComponent (filtersButton);

    searchField.setPlaceholder ("Search...");
    searchField.setTooltip ("Filter by filename or instrument type");
    searchField.onTextChange = [this] (const juce::String& text)
    {
        state.searchText = text;
        notifyChanged();
    };
    addChildComponent (searchField);

    clearButton.setTooltip ("Clear all filters");
    clearButton.onClick = [this] { clear(); };
    addChildComponent (clearButton);
}

void MediaExplorerFilter::initBpmField (kx::TextField& field, const char* placeholder, const char* tooltip, int& bound)
{
    field.setPlaceholder (placeholder);
    field.setTooltip (tooltip);
    field.editor.setInputRestrictions (3, "0123456789");
    // The callback keeps the reference to bound after this call returns. That works because it
    // points into the state member, which clear assigns to in place.
    field.onTextChange = [this, &bound] (const juce::String& text)
    {
        // Three digits at most give 0 to 999, and an emptied field gives 0.
        bound = text.getIntValue();
        notifyChanged();
    };
    addChildComponent (field);
}

void MediaExplorerFilter::initTypeButton (kx::Button& button, bool& criterion, bool& opposite)
{
    button.setToggleIcons (icon::checkboxOn, icon::checkboxOff);
    button.onClick = [this, &criterion, &opposite]
    {
        // At most one of the two types is on. With one-shot set, a click on loop sets loop and
        // drops one-shot; a second click on loop leaves both off.
        criterion = ! criterion;
        opposite = false;
        notifyChanged();
    };
    addChildComponent (button);
}

void MediaExplorerFilter::initKeySelect()
{
    keySelect.setTooltip ("Filter by key");
    keySelect.popupMaxHeight = 200.0f;
    keySelect.addItem (" ", anyKey);

    for (const auto& key : keyTable())
        keySelect.addItem (key.name, key.code);

    // Set before onChange is attached, so that building the control can't report a filter change.
    keySelect.setSelectedId (anyKey);
    keySelect.onChange = [this] (int code, const juce::String&)
    {
        state.key = keyNameForCode (code);
        notifyChanged();
    };
    addChildComponent (keySelect);
}

void MediaExplorerFilter::setBusy (bool shouldBeBusy)
{
    if (std::exchange (busy, shouldBeBusy) != shouldBeBusy)
        updateControls();
}

void MediaExplorerFilter::clear()
{
    state = {};

    for (auto* field : { &searchField, &bpmMinField, &bpmMaxField })
        field->setText ({});

    keySelect.setSelectedId (anyKey);
    notifyChanged();
}

void MediaExplorerFilter::notifyChanged()
{
    // Has to come before clearButton is shown below, since it hides that button while busy.
    updateControls();

    // The detail row stays while busy, and what is set there can be cleared at once.
    clearButton.setVisible (countActiveCriteria (state) > 0);
    onFilterChanged (state);
}

void MediaExplorerFilter::updateControls()
{
    filtersButton.setVisible (! busy);
    searchField.setVisible (! busy);
    clearButton.setVisible (! busy && countActiveCriteria (state) > 0);

    for (auto* detail :
         std::initializer_list<Component*> { &bpmMinField, &bpmMaxField, &keySelect, &loopButton, &oneShotButton })
        detail->setVisible (areDetailsShown());

    loopButton.setSelected (state.loopOnly);
    oneShotButton.setSelected (state.oneShotOnly);
    repaint();
}

void MediaExplorerFilter::paint (juce::Graphics& g)
{
    using namespace mediaPainting;

    if (const int count = countActiveCriteria (state); count > 0 && ! busy)
    {
        // Sits in the space that resized leaves between the search field and the clear button: 4
        // pixels, the 16 of the badge, then 4 more.
        const juce::Rectangle badge (searchField.getRight() + gap, gap, badgeSize, badgeSize);
        g.setColour (kx::themeColour (kx::ColourRole::accent));
        g.fillEllipse (badge.toFloat());
        drawText (g, juce::String (count), badge, boldFont (9.0f), kx::themeColour (kx::ColourRole::badgeText),
                  juce::Justification::centred);
    }

    if (areDetailsShown())
    {
        // The labels end just before the controls that resized places: 15 + 36 = 51 against 52 for
        // the first field, and 180 + 25 = 205 against 210 for the key.
        drawText (g, "BPM:", { 15, detailRowY, 36, detailRowHeight }, regularFont (12.0f), textColour());
        drawText (g, "Key:", { 180, detailRowY, 25, detailRowHeight }, regularFont (12.0f), textColour());
        drawSeparator (g, detailRowY + detailRowHeight, getWidth());
    }
}

void MediaExplorerFilter::resized()
{
    const auto widthOf = [] (const kx::Button& button) { return juce::roundToInt (button.getContentWidth()); };
    const auto topRow = getLocalBounds().withHeight (ExplorerLayout::filterRowHeight);
    const auto detailRow = topRow.withY (detailRowY).withHeight (detailRowHeight);
    // Centred, so at 125 in a bar of 400, unless the filters button would then reach into the left
    // margin; in that case the field moves right to make room.
    const int searchX =
        std::max ((getWidth() - searchWidth) / 2, ExplorerLayout::margin + widthOf (filtersButton) + gap);

    placeInRow (filtersButton, searchX - gap - widthOf (filtersButton), widthOf (filtersButton), topRow);
    placeInRow (searchField, searchX, searchWidth, topRow);
    placeInRow (clearButton, searchField.getRight() + badgeSize + 2 * gap, widthOf (clearButton), topRow);

    placeInRow (bpmMinField, 52, 45, detailRow);
    placeInRow (bpmMaxField, 105, 45, detailRow);
    placeInRow (keySelect, 210, 70, detailRow);
    placeInRow (loopButton, 310, widthOf (loopButton), detailRow);
    placeInRow (oneShotButton, 360, widthOf (oneShotButton), detailRow);
}
} // namespace quarvel
