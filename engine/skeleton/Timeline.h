#pragma once

#include <vector>

namespace engine {

/// How a value travels from one key to the next.
struct Curve
{
    enum class Kind
    {
        LINEAR,
        STEPPED,
        BEZIER
    };

    Kind kind = Kind::LINEAR;
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1; ///< The handles of a Bézier curve from (0, 0) to (1, 1).

    /// The share of the way that is done when `progress` of the time has passed.
    float ease(float progress) const;
};

/// One property of a bone or a slot over time. It holds its first value before the first key and its last value after
/// the last one.
template <class Value>
struct Timeline
{
    struct Key
    {
        float time = 0;
        Value value{};
        Curve curve;
    };

    std::size_t target = 0; ///< The index of the bone or slot.
    std::vector<Key> keys;  ///< In order of time; never empty.

    /// `mix(from, to, share)` gives a value between two keys.
    template <class Mix>
    Value at(float time, Mix mix) const
    {
        const Key* from = keys.data();
        const Key* const last = from + keys.size() - 1;
        while (from != last && from[1].time <= time)
            ++from;
        if (from == last || time <= from->time)
            return from->value;
        const Key& to = from[1];
        return mix(from->value, to.value, from->curve.ease((time - from->time) / (to.time - from->time)));
    }
};

} // namespace engine
