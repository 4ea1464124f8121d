#include "display/ui/hud/Progress.h"

#include <algorithm>

namespace verdalune::display::ui {
namespace {

/// Where an amount stands among ascending thresholds.
struct Step
{
    int reached = 0;
    long long gained = 0; ///< Since the last threshold that was reached.
    long long needed = 0; ///< From that one to the next; 0 when there is no next.

    float share() const { return static_cast<float>(gained) / static_cast<float>(needed); }
};

Step stepOf(long long amount, const std::vector<int>& thresholds)
{
    const auto next = std::find_if(thresholds.begin(), thresholds.end(), [amount](int each) { return each > amount; });
    const int lower = next == thresholds.begin() ? 0 : *(next - 1);
    return {static_cast<int>(next - thresholds.begin()), amount - lower, next == thresholds.end() ? 0 : *next - lower};
}

} // namespace

LevelProgress computeLevelProgress(long long xp, const std::vector<int>& thresholds)
{
    const Step step = stepOf(xp, thresholds);
    return {step.reached + 1, step.needed > 0 ? step.share() : 1};
}

ClanProgress computeClanProgress(int goldenEggs, const std::vector<int>& thresholds)
{
    const Step step = stepOf(goldenEggs, thresholds);
    if (step.needed <= 0)
        return {step.reached, 0, std::to_string(step.gained) + "/..."};
    return {step.reached, step.share(), std::to_string(step.gained) + "/" + std::to_string(step.needed)};
}

} // namespace verdalune::display::ui
