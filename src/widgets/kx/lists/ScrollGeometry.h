#pragma once

#include <algorithm>

namespace quarvel::kx
{

/** A view onto content that may be longer than it. */
struct ScrollRange
{
    float totalSize = 0.0f;
    float visibleSize = 0.0f;

    bool isScrollable() const { return visibleSize > 0.0f && totalSize > visibleSize; }
    float getMaxPosition() const { return isScrollable() ? totalSize - visibleSize : 0.0f; }
    float clamp (float position) const { return std::clamp (position, 0.0f, getMaxPosition()); }

    /** The position that brings a point of the content as near to the middle of the view as it can get. */
    float centredOn (float point) const { return clamp (point - visibleSize / 2.0f); }
};

/** Maps between a scroll position and the place of the thumb on its track. */
struct ThumbTrack
{
    ScrollRange range;
    float start = 0.0f;
    float length = 0.0f;
    float minThumbLength = 10.0f;

    float getThumbLength() const
    {
        if (! range.isScrollable())
            return length;
        return std::min (length, std::max (minThumbLength, range.visibleSize / range.totalSize * length));
    }

    float getTravel() const { return length - getThumbLength(); }

    float thumbStartFor (float position) const
    {
        return start + (range.isScrollable() ? range.clamp (position) / range.getMaxPosition() * getTravel() : 0.0f);
    }

    float positionFor (float thumbStart) const
    {
        const auto travel = getTravel();
        return travel > 0.0f ? range.clamp ((thumbStart - start) / travel * range.getMaxPosition()) : 0.0f;
    }
};

} // namespace quarvel::kx
