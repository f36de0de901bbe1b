#pragma once

// The steps that build a theme. Each reads the theme's palette as it finds it.
namespace quarvel::kx
{
class Theme;

namespace sheets
{
/** Replaces all button records with ones that have their sizes and flags, which every theme shares. */
void resetButtonShapes (Theme& theme);

/** Replaces all button records with those of the light look. */
void fillButtonStyles (Theme& theme);

/** Replaces all button records with those of the dark look. */
void fillDarkButtonStyles (Theme& theme);

/** Replaces the records of every other widget kind with those of the light look. */
void fillWidgetStyles (Theme& theme);

/** Recolours the records that fillWidgetStyles made. */
void darkenWidgetStyles (Theme& theme);
} // namespace sheets
} // namespace quarvel::kx
