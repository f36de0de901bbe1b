#pragma once

#include "widgets/my/lists/MyLists.h"
#include "widgets/my/lists/MyScrollContainer.h"

namespace quarvel
{
/** A `MyList` in a frame of fixed height. Add items here, and listen to `list`. */
class MyScrollableList : public MyScrollContainer
{
public:
    /** For `setListBounds`: leaves x, y or the width as it is. */
    static constexpr int keep = -1;

    explicit MyScrollableList (const ScrollableList&);

    void setListBounds (int x, int y, int w, int h);

    /** Selects as `MyList::indexOfId` does, without a callback, and brings the row to the middle. */
    void scrollToId (int id);

    MyList list;
};

/** A `MyIconGrid` in a frame that grows with it up to a limit. */
class MyScrollableIconGrid : public MyScrollContainer
{
public:
    explicit MyScrollableIconGrid (const ScrollableIconGrid&);

    void setGridSize (int columns, int width, int heightLimit);

    /** Brings the row of the selected icon to the top. */
    void scrollToSelected();

    MyIconGrid grid;
};
} // namespace quarvel
