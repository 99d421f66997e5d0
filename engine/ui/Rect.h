/*
 * Holds a rectangle as a plain value for layout, clipping bounds and hit tests. Nothing here
 * rejects a negative size.
 */
#pragma once
// An axis-aligned rectangle: x, y is the lower-left corner (y grows upwards).

#include <algorithm>

#include "engine/math/Math.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    float XMin() const { return x; }
    float YMin() const { return y; }
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vector2 Min() const { return {x, y}; }
    Vector2 Max() const { return {x + width, y + height}; }
    Vector2 Size() const { return {width, height}; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // All four edges count as inside, so a point on an edge shared by two rectangles lies in both.
    bool Contains(const Vector2& point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    Rect Intersect(const Rect& other) const {  // empty (zero size) when they do not overlap
        const float x0 = std::max(x, other.x), y0 = std::max(y, other.y);
        const float x1 = std::min(XMax(), other.XMax()), y1 = std::min(YMax(), other.YMax());
        // Only an axis without overlap is clamped: spans 0..10 and 15..20 give x 15 and width 0.
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // Expects min not to exceed max on either axis, or the size turns negative.
    static Rect MinMax(const Vector2& min, const Vector2& max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
};

}  // namespace engine
