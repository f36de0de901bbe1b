#pragma once

// The keys under which a theme files its style records: a widget's variant is fixed when it is built, its state
// follows the mouse and its enablement.
namespace quarvel::kx
{
enum class ButtonVariant
{
    Default = 0,
    Primary = 1,
    FlatText = 2,
    FlatTextUnderlined = 3,
    FlatTextHoverUnderline = 4,
    ToolbarIcon = 5,
    ListItem = 6,
    ListItemWide = 7,
    MenuItem = 8,
    Checkbox = 9,
    FilterClose = 10,
    Tile = 11,
    SquareCompact = 12,
    Small = 13,
    SmallToggle = 14,
    TinyToggle = 15,
    Narrow = 16,
    TransportIcon = 17,
    SmallSquare = 18,
    SmallPrimary = 19,
    SmallWarning = 20,
    SmallDanger = 21,
    LargeToggle = 22,
    Solo = 23,
    Mute = 24,
    FlatCentred = 25,
    AccentIcon = 26,
    MutedIcon = 27,
    StepIcon = 28,
};

enum class PanelVariant
{
    Default = 0,
    Square = 1,
    Gradient = 2,
    Shaded = 3,
    Borderless = 4,
    Transparent = 5,
    Inset = 6,
    Translucent = 7,
    InsetSquare = 8,
};

enum class ScrollbarVariant
{
    Default = 0,
    Wide = 1,      ///< No track.
    Trackless = 2, ///< The bar of lists and grids.
};

enum class TextFieldVariant
{
    Default = 0,
    Frameless = 1,
    Small = 2, ///< Frameless.
    Large = 3, ///< Frameless, semi-bold.
};

enum class KnobVariant
{
    Default = 0,
    Flat = 1,
    Bare = 2, ///< Body and pointer only.
    Mini = 3, ///< Body, pointer and arc.
};

enum class ListVariant
{
    Default = 0,
    Bare = 1,     ///< No panel.
    Compact = 2,  ///< No panel, less padding.
    BareMenu = 3, ///< Menu rows without check marks, no panel.
    Menu = 4,     ///< Menu rows without check marks.
};

enum class ListScrollableVariant
{
    Default = 0,
    Menu = 1,
    EmbeddedMenu = 2, ///< For use on somebody else's panel.
    Bare = 3,
};

enum class IconGridVariant
{
    Default = 0,
    Bare = 1, ///< No panel.
};

/** The variant of the widget kinds that have one look only. */
enum class SoleVariant
{
    Default = 0,
};

using SelectVariant = SoleVariant;
using SearchableSelectVariant = SoleVariant;
using ColorPickerVariant = SoleVariant;
using IconPickerVariant = SoleVariant;
using ColorGridVariant = SoleVariant;
using IconGridFilterVariant = SoleVariant;
using ListFilterVariant = SoleVariant;
using DialogVariant = SoleVariant;
using SpinnerVariant = SoleVariant;

enum class ButtonState
{
    normal,
    hover,
    pressed,
    disabled, ///< Selected or not.
    selected,
};

/** The state of selects, searchable selects, colour pickers and icon pickers. */
enum class DropDownState
{
    normal,
    hover,
    disabled,
};

enum class ScrollbarState
{
    normal,
    hover,
    dragging,
};

enum class TextFieldState
{
    enabled,
    disabled,
};

enum class KnobState
{
    active,
    inactive,
};
} // namespace quarvel::kx
