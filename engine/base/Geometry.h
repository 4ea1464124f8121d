#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// A point or an offset in design units, y upwards.
struct Vec2
{
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any mix of number types, as layout arithmetic produces them.
    template <class X, class Y>
    constexpr Vec2(X xValue, Y yValue) : x(static_cast<float>(xValue)), y(static_cast<float>(yValue))
    {
    }

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float distanceTo(Vec2 other) const { return (other - *this).length(); }
};

struct Size
{
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h))
    {
    }

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    /// The middle of a box of this size whose corner is the origin.
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

/// An upright rectangle, given by its corner of least x and y.
struct Rect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Vec2 corner, Size size) : x(corner.x), y(corner.y), width(size.width), height(size.height) {}
    template <class X, class Y, class W, class H>
    constexpr Rect(X left, Y bottom, W w, H h) : Rect(Vec2(left, bottom), Size(w, h))
    {
    }

    static constexpr Rect between(Vec2 a, Vec2 b)
    {
        const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
        return {low, Size(std::max(a.x, b.x) - low.x, std::max(a.y, b.y) - low.y)};
    }

    constexpr float maxX() const { return x + width; }
    constexpr float maxY() const { return y + height; }
    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Vec2 centre() const { return origin() + size().centre(); }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const Rect&) const = default;

    /// Edges count as inside; a rectangle without area contains nothing.
    constexpr bool contains(Vec2 point) const
    {
        return !isEmpty() && point.x >= x && point.x <= maxX() && point.y >= y && point.y <= maxY();
    }

    /// Rectangles that only share an edge do not intersect.
    constexpr bool intersects(const Rect& other) const
    {
        return x < other.maxX() && other.x < maxX() && y < other.maxY() && other.y < maxY();
    }

    constexpr Rect united(const Rect& other) const
    {
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
    }

    /// The common area; empty when there is none.
    constexpr Rect intersection(const Rect& other) const
    {
        if (!intersects(other))
            return {};
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())});
    }
};

/// A 2D affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform
{
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box around the mapped rectangle.
    constexpr Rect apply(const Rect& rect) const
    {
        const Rect diagonal = Rect::between(apply(rect.origin()), apply(Vec2(rect.maxX(), rect.maxY())));
        if (b == 0 && c == 0)
            return diagonal;
        return diagonal.united(Rect::between(apply(Vec2(rect.maxX(), rect.y)), apply(Vec2(rect.x, rect.maxY()))));
    }

    /// The map that applies `inner` first and this one after it.
    constexpr Transform operator*(const Transform& inner) const
    {
        const Vec2 shift = apply(Vec2(inner.tx, inner.ty));
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                shift.x,
                shift.y};
    }

    /// A map that squashes the plane (scale 0) has no inverse; it gives one that sends every point far away.
    constexpr Transform inverse() const
    {
        const float det = a * d - b * c;
        if (det == 0)
            return {0, 0, 0, 0, -1e9f, -1e9f};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

constexpr float kPi = 3.14159265358979f;

constexpr float toRadians(float degrees)
{
    return degrees * kPi / 180;
}

} // namespace engine
