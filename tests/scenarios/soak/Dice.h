#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace soak {

/// The chance of a run, apart from the game's own. A seed gives the same throws with every standard library.
class Dice
{
public:
    explicit Dice(unsigned seed) : generator_(seed) {}

    /// From `low` up to, but not including, `high`.
    float real(float low, float high) { return low + (high - low) * static_cast<float>(generator_() >> 8) / (1 << 24); }
    /// Both ends included.
    int between(int low, int high)
    {
        return low + static_cast<int>(generator_() % static_cast<unsigned>(high - low + 1));
    }
    bool oneIn(int throws) { return between(1, throws) == 1; }

    template <class Items>
    const auto& pick(const Items& items)
    {
        return items[generator_() % std::size(items)];
    }

    template <class Items, class WeightOf>
    const auto& pick(const Items& items, const WeightOf& weightOf)
    {
        std::vector<float> sums;
        for (const auto& item : items)
            sums.push_back((sums.empty() ? 0 : sums.back()) + static_cast<float>(weightOf(item)));
        const float thrown = real(0, sums.back());
        std::size_t index = 0;
        while (index + 1 < sums.size() && sums[index] <= thrown)
            ++index;
        return items[index];
    }

private:
    std::mt19937 generator_;
};

} // namespace soak
