#pragma once

#include "core/model/BoxIds.h"

#include <array>
#include <cstdint>

// The pad controller in programmer mode. A note or controller number is ten times the row, counted from the bottom,
// plus the column. Pads and buttons are indexed from the top left.
namespace quarvel::launchpad
{
inline constexpr std::array<std::uint8_t, 9> enterProgrammerMode {
    0xF0, 0x00, 0x20, 0x29, 0x02, 0x0C, 0x0E, 0x01, 0xF7
};

constexpr int padNote (int pad) noexcept
{
    return 10 * (gridSize - rowOfPad (pad)) + columnOfPad (pad) + 1;
}

constexpr int sideButtonNote (int button) noexcept
{
    return 89 - 10 * button;
}

constexpr int topButtonNote (int button) noexcept
{
    return 91 + button;
}

/** Older controllers send their top row here. */
constexpr int legacyTopButtonController (int button) noexcept
{
    return 104 + button;
}
} // namespace quarvel::launchpad
