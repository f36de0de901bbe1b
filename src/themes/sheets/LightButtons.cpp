/*
 * Gives the buttons of the light look their colours. fillButtonStyles has resetButtonShapes put
 * fresh records in theme.buttonStyles, then two passes write colours into those same records: a
 * wide one that reaches every variant, and a narrower one that corrects the caption, and in places
 * the fill, of the flat kinds. Both take the text and accent colours from the theme's palette,
 * which has to be set before. Within a pass the last matching rule wins.
 */
#include "themes/Theme.h"
#include "themes/sheets/Sheets.h"
#include "themes/sheets/StyleSheet.h"

// A list of five colours reads: normal, hover, pressed, disabled, selected.
namespace quarvel::kx::sheets
{
namespace
{
using S = ButtonStyle;
using enum ButtonVariant;
using enum ButtonState;

// Kept as ARGB integers, alpha in the top byte, because Change takes them alone and Ink takes them
// in a list beside computed colours.
constexpr juce::uint32 black = 0xFF000000;
constexpr juce::uint32 white = 0xFFFFFFFF;
constexpr juce::uint32 dimmed = 0xFFBBBBBB;
// Caption colour on hover and press; once selected it becomes the fill and the caption turns
// white. muteRed works the same way.
constexpr juce::uint32 soloGreen = 0xFF38C071;
constexpr juce::uint32 muteRed = 0xFFE34646;

// clang-format off
void colourBoxedButtons (Theme& theme)
{
    const auto text = theme.palette[ColourRole::text];
    const auto accent = theme.palette[ColourRole::accent];
    // darker (x) divides each channel by 1 + x, and brighter (x) divides its distance to white by
    // as much: a channel of 120 gives about 100 here and about 137 in `top`.
    const auto deep = accent.darker (0.2f);
    const auto top = accent.brighter (0.15f);
    const auto bottom = accent.darker (0.15f);
    const auto lit = accent.brighter (0.25f);

    // Single colours, so the same in whichever state a rule picks. Primaries take them in three
    // more states but not in disabled, where the grey border of the general rule has to stay.
    const std::vector<Change<S>> accentBorder {
        { &S::borderColour, deep }, { &S::borderTopColour, deep.brighter (2.0f) },
        { &S::borderBottomColour, deep.darker (1.0f) } };

    const Selector primaries { Primary, SmallPrimary };

    // A selected Primary first gets an `accent` fill from the opening rule, then `deep` from its
    // own, so swapping the two would lose the exception. Likewise SquareCompact is filled
    // 0xFFECECEC in all states before hover turns white.
    applyStateRules (theme.buttonStyles, {
        { every, every,
          { { &S::textColour, { text, accent, accent, dimmed, 0xFFE0E0E0 } },
            { &S::fillColour, { white, white, 0xFFF7F7F7, 0xFFEEEEEE, accent } } } },
        { every, disabled,
          { { &S::borderColour, 0xFFCCCCCC }, { &S::borderTopColour, 0xFFA2A2A2 },
            { &S::borderBottomColour, 0xFF8B8B8B } } },
        { every, selected, { { &S::fillTopColour, top }, { &S::fillBottomColour, bottom } } },
        { every, selected, accentBorder },

        { primaries, every,
          { { &S::textColour, { 0xFFEEEEEE, white, white, dimmed, 0xFFEEEEEE } },
            { &S::fillColour, { accent, lit, accent, 0xFFEEEEEE, deep } },
            { &S::fillTopColour, { top, lit, top, top, deep.brighter (0.15f) } },
            { &S::fillBottomColour, { bottom, accent.darker (0.05f), bottom, bottom, deep.darker (0.15f) } } } },
        { primaries, { normal, hover, pressed }, accentBorder },

        { Tile, every, { { &S::textColour, 0xFF666666 }, { &S::shadowColour, 0x28000000 } } },
        { Tile, disabled, { { &S::textColour, 0xFFAAAAAA } } },

        { SquareCompact, every,
          { { &S::textColour, { text, text, black, dimmed, 0xFFE0E0E0 } },
            { &S::fillColour, 0xFFECECEC }, { &S::borderColour, 0xFF222222 } } },
        { SquareCompact, hover, { { &S::fillColour, white } } },

        { SmallSquare, every, { { &S::borderTopColour, 0xFFBBBBBB }, { &S::borderBottomColour, 0xFF999999 } } },
        { SmallSquare, pressed, { { &S::fillColour, white } } },

        { SmallWarning, every, { { &S::textColour, white }, { &S::fillColour, 0xFFFFA500 } } },
        { SmallWarning, hover, { { &S::fillColour, 0xFFFFB42A } } },
        { SmallDanger, every, { { &S::textColour, white }, { &S::fillColour, 0xFFFF0000 } } },
        { SmallDanger, hover, { { &S::fillColour, 0xFFFF2A2A } } },
    });
}

void colourFlatButtons (Theme& theme)
{
    const auto text = theme.palette[ColourRole::text];
    const auto accent = theme.palette[ColourRole::accent];
    const auto pale = text.brighter (1.0f);
    const auto muted = text.withAlpha (0.75f);
    const auto faint = text.withAlpha (0.7f);
    // Leaves 1 / (1.2 * 3.5), about 24%, of the accent's distance to white: a channel of 34 ends
    // near 202.
    const auto wash = accent.brighter (0.2f).brighter (2.5f);

    // Fields not named here keep what colourBoxedButtons wrote. TinyToggle, for one, pairs its
    // white selected caption with the accent fill from there.
    applyStateRules (theme.buttonStyles, {
        { { FlatText, LargeToggle, ListItem, ListItemWide, MenuItem }, every,
          { { &S::textColour, { text, text, black, dimmed, accent } } } },
        { { FlatTextUnderlined, FlatTextHoverUnderline, Checkbox, FlatCentred }, every,
          { { &S::textColour, { text, text, black, dimmed, text } } } },
        { FilterClose, every, { { &S::textColour, { pale, text, black, pale, text } } } },
        { SmallToggle, every, { { &S::textColour, { 0xFF666666, text, 0xFF666666, 0xFF666666, 0xFF666666 } } } },
        { MenuItem, every, { { &S::fillColour, { white, 0xFFEEEEEE, 0xFFEEEEEE, 0xFFEEEEEE, wash } } } },

        { ToolbarIcon, every,
          { { &S::textColour, { text, text, accent, 0xFF999999, accent } }, { &S::fillColour, 0xFFE3E3E3 } } },
        { ToolbarIcon, selected, { { &S::fillColour, 0xFFF7F7F7 } } },

        { TinyToggle, every, { { &S::textColour, { dimmed, accent, accent, dimmed, white } } } },
        // An idle S or M in `dimmed` is barely seen on the arranger's header (1.7:1 against its 0xFFF2F2F2); `faint`
        // reads (3.8:1) and still stands apart from a disabled one.
        { Solo, every, { { &S::textColour, { faint, soloGreen, soloGreen, dimmed, white } } } },
        { Solo, selected, { { &S::fillColour, soloGreen } } },
        { Mute, every, { { &S::textColour, { faint, muteRed, muteRed, dimmed, white } } } },
        { Mute, selected, { { &S::fillColour, muteRed } } },

        { TransportIcon, every, { { &S::textColour, { text, text, accent, dimmed, accent } } } },
        { AccentIcon, every, { { &S::textColour, accent } } },
        { MutedIcon, every, { { &S::textColour, { muted, text, accent, muted, accent } } } },
        { StepIcon, every, { { &S::textColour, { faint, text, accent, faint, accent } } } },
    });
}
// clang-format on
} // namespace

void fillButtonStyles (Theme& theme)
{
    resetButtonShapes (theme);
    // Has to run between the other two: the reset would wipe its colours, and its opening rule
    // would overwrite the captions that colourFlatButtons sets.
    colourBoxedButtons (theme);
    colourFlatButtons (theme);
}
} // namespace quarvel::kx::sheets
