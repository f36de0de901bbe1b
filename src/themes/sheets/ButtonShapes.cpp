/*
 * Sets the sizes, spacing, text placement and drawing switches of the button records, but no
 * colours, so a colour sheet can run on top. The records are reset, then shaped by rules that each
 * name variants, states and field changes. Rules go from wide to narrow and count on a later one
 * replacing an earlier one, so their order is part of the result.
 */
#include "themes/Theme.h"
#include "themes/sheets/Sheets.h"
#include "themes/sheets/StyleSheet.h"

namespace quarvel::kx::sheets
{
namespace
{
using S = ButtonStyle;
using enum ButtonVariant;
using enum ButtonState;

constexpr auto left = juce::Justification::left;

// clang-format off
void shapeBoxedButtons (Theme& theme)
{
    // The first three rules reach all variants, the flat ones too. SmallSquare shows why the last
    // rule stands at the end: the shared rule for small buttons gives it a corner radius of 3.4,
    // which the last one turns into 0. SmallWarning and SmallDanger likewise take the small sizes
    // first and then their own bold, borderless look.
    applyStateRules (theme.buttonStyles, {
        { every, selected, { { &S::boldWhenSelected, true } } },
        { every, disabled, { { &S::fillGradient, false } } },
        { every, { pressed, disabled }, { { &S::hasShadow, false } } },

        { Narrow, every, { { &S::paddingLeft, 5.1f }, { &S::paddingRight, 5.1f }, { &S::iconGap, 0.0f } } },

        { Tile, every,
          { { &S::height, 59.5f }, { &S::paddingLeft, 1.7f }, { &S::paddingRight, 1.7f },
            { &S::iconAbove, true }, { &S::iconSize, 22.1f }, { &S::iconGap, 4.25f }, { &S::stackOffsetY, 3.4f },
            { &S::shadowRadius, 1.7f }, { &S::shadowOffsetX, 1.27f }, { &S::shadowOffsetY, 1.27f },
            { &S::marginX, 1.7f }, { &S::marginY, 4.25f } } },

        { SquareCompact, every,
          { { &S::height, 17.0f }, { &S::paddingLeft, 1.7f }, { &S::paddingRight, 0.0f }, { &S::fontSize, 11.9f },
            { &S::fillGradient, false }, { &S::borderGradient, false } } },

        { { Small, SmallSquare, SmallPrimary, SmallWarning, SmallDanger }, every,
          { { &S::height, 17.0f }, { &S::paddingLeft, 6.8f }, { &S::paddingRight, 6.8f }, { &S::cornerRadius, 3.4f },
            { &S::fontSize, 11.05f }, { &S::textOffsetY, 0.85f }, { &S::iconSize, 11.9f }, { &S::iconGap, 3.4f } } },
        { { SmallWarning, SmallDanger }, every,
          { { &S::bold, true }, { &S::drawBorder, false }, { &S::fillGradient, false } } },
        { SmallSquare, pressed, { { &S::fillGradient, false } } },

        { { SquareCompact, SmallSquare }, every, { { &S::cornerRadius, 0.0f }, { &S::hasShadow, false } } },
    });
}

/** The variants that show no box at rest. */
void shapeFlatButtons (Theme& theme)
{
    // The four families do not overlap, and together they name the variants that lose their
    // background below. A new flat variant has to join one of them, or it keeps its box, shadow,
    // margins and padding.
    const Selector captions { FlatText, FlatTextUnderlined, FlatTextHoverUnderline, Checkbox, FilterClose,
                              SmallToggle, LargeToggle, FlatCentred, ToolbarIcon };
    const Selector rows { ListItem, ListItemWide, MenuItem };
    const Selector tags { TinyToggle, Solo, Mute };
    const Selector icons { TransportIcon, AccentIcon, MutedIcon, StepIcon };

    // This pass has to come before the detailed rules, which turn some of it back on. ToolbarIcon
    // gets its background back for hover, pressed and selected, the tags get theirs for selected,
    // and StepIcon gets 1.7 of padding on each side in place of 0.
    for (const auto& family : { captions, rows, tags, icons })
        applyStateRules (theme.buttonStyles, {
            { family, every,
              { { &S::drawBackground, false }, { &S::hasShadow, false }, { &S::marginX, 0.0f }, { &S::marginY, 0.0f },
                { &S::paddingLeft, 0.0f }, { &S::paddingRight, 0.0f } } },
        });

    // FlatCentred belongs to captions, so it is first set to left and then to centred by the next
    // rule. In rows, boldWhenSelected is set for all states and then cleared for selected, which
    // also undoes the value that shapeBoxedButtons gave that state. Tags and icons have no such
    // rule and keep it on when selected.
    applyStateRules (theme.buttonStyles, {
        { captions, every, { { &S::boldWhenSelected, false }, { &S::justification, left } } },
        { FlatCentred, every, { { &S::justification, juce::Justification::centred } } },
        { FlatTextUnderlined, every, { { &S::underline, true } } },
        { FlatTextHoverUnderline, { hover, pressed }, { { &S::underline, true } } },
        { FilterClose, every, { { &S::iconSize, 11.9f } } },
        { SmallToggle, every, { { &S::fontSize, 11.9f }, { &S::iconSize, 11.9f } } },
        { LargeToggle, every, { { &S::fontSize, 15.3f }, { &S::iconSize, 17.0f } } },
        { ToolbarIcon, every,
          { { &S::paddingLeft, 5.1f }, { &S::paddingRight, 5.1f }, { &S::iconGap, 0.0f }, { &S::cornerRadius, 2.55f },
            { &S::fillGradient, false }, { &S::borderGradient, false }, { &S::borderWidth, 0.0f } } },
        { ToolbarIcon, { hover, pressed, selected }, { { &S::drawBackground, true } } },

        { rows, every,
          { { &S::boldWhenSelected, true }, { &S::justification, left }, { &S::iconSize, 10.2f }, { &S::iconGap, 5.1f },
            { &S::drawBorder, false }, { &S::fillGradient, false }, { &S::borderGradient, false },
            { &S::borderWidth, 0.0f }, { &S::cornerRadius, 3.4f } } },
        { rows, selected, { { &S::boldWhenSelected, false } } },
        { ListItem, every, { { &S::paddingLeft, 1.7f }, { &S::paddingRight, 13.6f } } },
        { ListItemWide, every, { { &S::paddingLeft, 6.8f }, { &S::paddingRight, 6.8f } } },
        { MenuItem, every, { { &S::paddingLeft, 5.1f }, { &S::paddingRight, 5.1f } } },

        { tags, every,
          { { &S::height, 11.9f }, { &S::bold, true }, { &S::fontSize, 10.2f }, { &S::textOffsetY, 0.0f },
            { &S::iconSize, 0.0f }, { &S::iconGap, 0.0f },
            { &S::drawBorder, false }, { &S::fillGradient, false }, { &S::borderGradient, false },
            { &S::borderWidth, 0.0f }, { &S::cornerRadius, 1.7f } } },
        { tags, selected, { { &S::drawBackground, true } } },

        { icons, every,
          { { &S::fontSize, 0.0f }, { &S::iconGap, 0.0f }, { &S::borderWidth, 0.0f }, { &S::cornerRadius, 0.0f } } },
        { { TransportIcon, AccentIcon }, every, { { &S::height, 11.9f }, { &S::iconSize, 11.9f } } },
        { MutedIcon, every, { { &S::height, 16.15f }, { &S::iconSize, 16.15f } } },
        { StepIcon, every,
          { { &S::height, 10.2f }, { &S::iconSize, 8.5f }, { &S::paddingLeft, 1.7f }, { &S::paddingRight, 1.7f } } },
    });
}
// clang-format on
} // namespace

// The reset comes first, since it would wipe out the shapes. The boxed rules must precede the flat
// ones: their rule for all selected buttons sets boldWhenSelected, and captions rely on clearing
// it afterwards.
void resetButtonShapes (Theme& theme)
{
    resetRecords (theme.buttonStyles, StepIcon, selected);
    shapeBoxedButtons (theme);
    shapeFlatButtons (theme);
}
} // namespace quarvel::kx::sheets
