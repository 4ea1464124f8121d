/*
 * Holds a colour as four bytes and multiplies channels in integers, with 255 standing for one, so
 * that colours can be computed at compile time.
 */
#pragma once

#include <cstdint>

namespace engine {

/// A colour with straight alpha, a byte a channel.
struct Color
{
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;

    constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }

    /// One colour tinted by another.
    constexpr Color operator*(Color other) const
    {
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }

    constexpr Color premultiplied() const { return {times(r, a), times(g, a), times(b, a), a}; }

    // Adding 127 rounds to the nearest value: 128 times 127 is 16256, or 63.75 after division, and
    // gives 64. Multiplying by 255 leaves a channel unchanged.
    static constexpr std::uint8_t times(std::uint8_t x, std::uint8_t y)
    {
        return static_cast<std::uint8_t>((x * y + 127) / 255);
    }
};

namespace colors {
constexpr Color kWhite{255, 255, 255};
constexpr Color kBlack{0, 0, 0};
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Color kYellow{255, 255, 0};
constexpr Color kGrey{166, 166, 166};
} // namespace colors

} // namespace engine
