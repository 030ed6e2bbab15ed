/*
 * Small value types for positions, sizes, rectangles and colours, with the arithmetic on them. A
 * Rect is stored as origin plus size and derives its edges on demand; the union, overlap and hit
 * tests work from those edges. Rectangles with a zero or negative side count as empty, which
 * decides how area and union treat them. Comparisons with == are exact, so computed floats need a
 * tolerance test such as Vec2::fuzzyEquals.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

// A point or vector in design units (y up).
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const { return std::sqrt(x * x + y * y); }
    float distance(const Vec2& o) const { return (*this - o).length(); }
    // The tolerance holds per axis, so it describes a square: with epsilon 1, (0, 0) matches (1,
    // 1) although they are about 1.41 apart.
    bool fuzzyEquals(const Vec2& o, float epsilon) const {
        return std::fabs(x - o.x) <= epsilon && std::fabs(y - o.y) <= epsilon;
    }
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
};

// Defined after the struct because a constexpr object needs its complete type; inline lets several
// source files include the header.
inline constexpr Vec2 Vec2::ZERO{0, 0};
inline constexpr Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
inline constexpr Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    static const Size ZERO;
};

inline constexpr Size Size::ZERO{0, 0};

// Axis-aligned rectangle: origin is the bottom-left corner.
struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}

    float getMinX() const { return origin.x; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMaxY() const { return origin.y + size.height; }
    float getMidX() const { return origin.x + size.width / 2; }
    float getMidY() const { return origin.y + size.height / 2; }
    // Edges count as inside.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& o) const {
        // Looks for a gap on either axis. Touching edges count as meeting: x ranges 0..10 and
        // 10..20 intersect here, while intersection() returns an empty rectangle for them.
        return !(getMaxX() < o.getMinX() || o.getMaxX() < getMinX() || getMaxY() < o.getMinY() ||
                 o.getMaxY() < getMinY());
    }
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }
    // Without the empty test, sides of -2 and -3 would give an area of 6.
    float area() const { return isEmpty() ? 0 : size.width * size.height; }
    // The smallest rectangle holding both; an empty one adds nothing.
    Rect unionWith(const Rect& o) const {
        // Checked first, so when both are empty the result is this rectangle with its own origin.
        if (o.isEmpty()) return *this;
        if (isEmpty()) return o;
        float x0 = std::min(getMinX(), o.getMinX()), y0 = std::min(getMinY(), o.getMinY());
        float x1 = std::max(getMaxX(), o.getMaxX()), y1 = std::max(getMaxY(), o.getMaxY());
        // For example, (0, 0, 2, 2) joined with (5, 5, 1, 1) gives (0, 0, 6, 6), the gap included.
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
    // The overlap, or an empty rectangle.
    Rect intersection(const Rect& o) const {
        float x0 = std::max(getMinX(), o.getMinX()), y0 = std::max(getMinY(), o.getMinY());
        float x1 = std::min(getMaxX(), o.getMaxX()), y1 = std::min(getMaxY(), o.getMaxY());
        // Also catches rectangles that merely touch, so an overlap returned below has positive
        // sides: (0, 0, 10, 10) and (6, 4, 10, 10) share (6, 4, 4, 6).
        if (x1 <= x0 || y1 <= y0) return Rect();
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
};

// The box around four points.
inline Rect boundsOf(const Vec2 (&p)[4]) {
    // Starting from the first point rather than zero keeps the origin out of boxes that don't
    // contain it.
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

struct Color3B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;

    constexpr Color3B() = default;
    constexpr Color3B(uint8_t pr, uint8_t pg, uint8_t pb) : r(pr), g(pg), b(pb) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE;
    static const Color3B BLACK;
};

inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};

// Eight-bit colour with alpha; a default one is opaque white, and building from a Color3B needs
// the alpha spelled out.
struct Color4B {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t pr, uint8_t pg, uint8_t pb, uint8_t pa) : r(pr), g(pg), b(pb), a(pa) {}
    constexpr Color4B(const Color3B& c, uint8_t pa) : r(c.r), g(c.g), b(c.b), a(pa) {}
    constexpr bool operator==(const Color4B& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
};

// Colour with float channels 0..1, used by particles and the renderer.
struct Color4F {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color4F() = default;
    constexpr Color4F(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
    bool operator==(const Color4F& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
};

}  // namespace eng
