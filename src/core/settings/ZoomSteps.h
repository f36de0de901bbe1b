#pragma once

#include <array>

namespace quarvel
{

/** The values of "windowScale" that the user can choose, in hundredths of a percent. */
inline constexpr std::array zoomSteps { 7500,  8500,  10000, 12500, 15000, 17500, 20000,
                                        22500, 25000, 27500, 30000, 40000, 50000 };

} // namespace quarvel
