#pragma once
// The points one figure of the machine earns in a rating (CPURating, GPURating): the
// rating's HIGH_POINT at or above `high`, MID_POINT at or above `mid`, LOW_POINT at or
// above `low`, else NO_POINT.

#include <cstdint>

namespace game {

template <class Rating>
int RatingPoints(int32_t value, int high, int mid, int low) {
    if (value >= high) return Rating::HIGH_POINT;
    if (value >= mid) return Rating::MID_POINT;
    if (value >= low) return Rating::LOW_POINT;
    return Rating::NO_POINT;
}

}  // namespace game
