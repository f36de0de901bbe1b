#pragma once

#include "samples/boxes/BoxLoader.h"

namespace quarvel
{
/** Work that turns those of the sample boxes that hold loops into loop boxes, and leaves all others alone.

    The first of these that has an answer decides: the description in the file, the media explorer's verdict, name and
    length alone, and last the audio itself.
*/
JobRunner::Work makeLoopDetectionWork (BoxLoader&, const std::vector<int>& boxIds);
} // namespace quarvel
