#pragma once

// A project is eight pages of pads, numbered row by row from the top left. Box ids count through all pages from 1.
namespace quarvel
{

inline constexpr int numPages = 8;
inline constexpr int gridSize = 8;
inline constexpr int padsPerPage = gridSize * gridSize;
inline constexpr int numBoxes = numPages * padsPerPage;
inline constexpr int numGroups = 8;
inline constexpr int numOutputPairs = 16;

constexpr bool isBoxId (int id) noexcept
{
    return id >= 1 && id <= numBoxes;
}
constexpr bool isPad (int pad) noexcept
{
    return pad >= 0 && pad < padsPerPage;
}
constexpr bool isGroup (int group) noexcept
{
    return group >= 1 && group <= numGroups;
}

constexpr int boxIdAt (int page, int pad) noexcept
{
    return page * padsPerPage + pad + 1;
}
constexpr int pageOfBox (int id) noexcept
{
    return (id - 1) / padsPerPage;
}
constexpr int padOfBox (int id) noexcept
{
    return (id - 1) % padsPerPage;
}

constexpr int padAt (int column, int row) noexcept
{
    return row * gridSize + column;
}
constexpr int columnOfPad (int pad) noexcept
{
    return pad % gridSize;
}
constexpr int rowOfPad (int pad) noexcept
{
    return pad / gridSize;
}

} // namespace quarvel
