#pragma once

#include "assets/Fonts.h"
#include "themes/styles/Variants.h"

#include <juce_graphics/juce_graphics.h>

// The records of lists, grids and overlays. None has states; the defaults are the light look.
namespace quarvel::kx
{
struct ListStyle
{
    ButtonVariant itemButtonVariant = ButtonVariant::ListItem;
    bool checkSelected = true; ///< A selected item shows a check mark.
    bool showPanel = true;
    float padding = 3.4f;
};

struct ListScrollableStyle
{
    ListVariant listVariant = ListVariant::Compact;
    PanelVariant panelVariant = PanelVariant::Default;
    bool showPanel = true;
    float padding = 1.7f;
    float scrollbarGap = 1.7f;
};

struct ListFilterStyle
{
    ListVariant listVariant = ListVariant::BareMenu;
    PanelVariant panelVariant = PanelVariant::Default;
    float padding = 2.55f;
    float searchGap = 1.7f;
    float searchIconInset = 3.4f;
    juce::Colour searchFieldColour { 0xFFEEEEEE };
    juce::Colour searchIconColour { 0xFFA4A3A3 };
};

struct ColorGridStyle
{
    PanelVariant panelVariant = PanelVariant::Default;
    int columns = 4;
    float swatchWidth = 25.5f;
    float swatchHeight = 17.0f;
    float gap = 2.55f; ///< Also the thickness of the highlight.
    float padding = 3.4f;
    juce::Colour highlightColour { 0xFF2289BA };
};

struct IconGridStyle
{
    PanelVariant panelVariant = PanelVariant::Default;
    bool drawPanel = true;
    int columns = 6;
    float cellSize = 27.2f;
    float cellGap = 5.1f; ///< Also the corner radius of the highlight.
    float padding = 6.8f;
    float highlightInset = 1.7f;
    juce::Colour iconColour { 0xFF494848 };
    juce::Colour selectedIconColour { 0xFFF1F0EF };
    juce::Colour highlightColour { 0xFF2289BA };
};

struct IconGridFilterStyle
{
    IconGridVariant iconGridVariant = IconGridVariant::Bare;
    PanelVariant panelVariant = PanelVariant::Default;
    float padding = 3.4f;
    float scrollbarGap = 1.7f;
    float searchGap = 1.7f;
    juce::Colour searchFieldColour { 0xFFEEEEEE };
    juce::Colour searchIconColour { 0xFFA4A3A3 };
};

struct SpinnerStyle
{
    juce::Font titleFont = getFont (Face::roboto);
    juce::Font messageFont = getFont (Face::roboto);
    juce::Colour overlayColour { 0x7F000000 };
    juce::Colour boxColour { 0xAA000000 };
    juce::Colour titleColour { 0xCCFFFFFF };
    juce::Colour messageColour { 0xFFFFFFFF };
};

/** Dialog frames, alerts and the overlays behind them. */
struct DialogStyle
{
    float borderWidth = 1.06f;
    float cornerRadius = 5.1f;
    float defaultWidth = 170.0f; ///< The content size when none is set, and the smallest frame.
    float defaultHeight = 85.0f;

    bool showTitleBar = true; ///< An empty title hides it all the same.
    bool titleGradient = true;
    float titleBarHeight = 25.5f;
    juce::Font titleFont = getFont (Face::latoBold);
    float titleFontSize = 15.3f;

    bool showFooter = false;
    float footerHeight = 34.0f;

    float alertWidth = 297.5f;
    float alertHeight = 153.0f;
    float alertButtonWidth = 76.5f;
    float alertPadding = 8.5f;

    juce::Colour backgroundColour { 0xFFECECEC };
    juce::Colour borderColour { 0xFFBAB9BA };
    juce::Colour titleBarColour { 0xFFE1DFE1 };
    juce::Colour titleBarTopColour { 0xFFF0EFF0 };
    juce::Colour titleBarBottomColour { 0xFFD5D3D5 };
    juce::Colour titleTextColour { 0xFF494848 };
    juce::Colour separatorColour { 0xFF999999 };
    juce::Colour overlayColour { 0x40000000 };
};

struct TooltipStyle
{
    juce::Font font = getFont (Face::roboto);
    float fontSize = 11.9f;
    juce::Colour backgroundColour { 0xFF000000 };
    juce::Colour textColour { 0xFFFFFFFF };

    float cornerRadius = 5.1f;
    float marginX = 0.85f; ///< Between the tooltip's window and its box.
    float marginY = 2.55f;
    float paddingX = 2.55f;
    float paddingY = 2.55f;

    bool hasShadow = true;
    juce::Colour shadowColour { 0x88000000 };
    float shadowRadius = 1.27f;
    float shadowOffsetX = 0.85f;
    float shadowOffsetY = 0.85f;
};
} // namespace quarvel::kx
