/*
 * Checks the arithmetic behind two progress bars, at the ends of their threshold tables and in
 * between. Levels of the first start at 1, those of the second at 0.
 */
#include "display/ui/hud/Progress.h"

#include <gtest/gtest.h>

using namespace verdalune::display::ui;

namespace {

TEST(HudProgress, ALevelBarRunsFromOneThresholdToTheNextAndIsFullBeyondTheTable)
{
    // With 25 points, 15 of the 20 between 10 and 30 are done, so the share is 0.75.
    const struct
    {
        int xp, level;
        float share;
    } cases[] = {{0, 1, 0}, {5, 1, 0.5f}, {10, 2, 0}, {25, 2, 0.75f}, {30, 3, 1}, {999, 3, 1}};
    for (const auto& [xp, level, share] : cases) {
        const LevelProgress progress = computeLevelProgress(xp, {10, 30});
        EXPECT_EQ(progress.level, level) << xp;
        EXPECT_FLOAT_EQ(progress.share, share) << xp;
    }
}

TEST(HudProgress, AnEggBarCopesWithEitherEndOfTheTableAndWithNoTable)
{
    // 17 eggs are 7 past the threshold 10, with 20 to the next, hence "7/20". Of two equal
    // thresholds both are passed at once, so no step of zero width divides the share.
    const struct
    {
        std::vector<int> thresholds;
        int eggs, level;
        float share;
        const char* count;
    } cases[] = {
        {{0, 10, 30}, 17, 2, 0.35f, "7/20"}, {{0, 10, 30}, 34, 3, 0, "4/..."}, {{4, 10}, 1, 0, 0.25f, "1/4"},
        {{0, 10, 10, 20}, 10, 3, 0, "0/10"}, {{}, 6, 0, 0, "6/..."},
    };
    for (const auto& [thresholds, eggs, level, share, count] : cases) {
        const ClanProgress progress = computeClanProgress(eggs, thresholds);
        EXPECT_EQ(progress.count, count);
        EXPECT_EQ(progress.level, level) << count;
        EXPECT_FLOAT_EQ(progress.share, share) << count;
    }
}

} // namespace
