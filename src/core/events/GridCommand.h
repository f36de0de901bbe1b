#pragma once

namespace quarvel
{

/** What ModalTypes::LaunchpadMessage asks of the grid; the payload holds the number under "msg". */
enum class GridCommand
{
    deselect = 1,
    copy = 2,
    cut = 3,
    paste = 4,
    erase = 5,
    showPastePreview = 6,
    hidePastePreview = 7,
    convertSelectedLoops = 10,
    convertAllLoops = 11
};

} // namespace quarvel
