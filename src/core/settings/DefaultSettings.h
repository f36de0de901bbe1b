#pragma once

namespace quarvel
{
class Settings;
struct ConfigValues;

/** Gives a new instance the first values that are no constants: its number, the user's folders and theme, the
    templates of new boxes, and what config.ini remembers. */
void initDefaultSettings (Settings&, const ConfigValues&);

} // namespace quarvel
