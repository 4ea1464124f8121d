/*
 * Checks how a crop menu sizes its icons by angle and spaces them by index.
 */
#include "display/ui/production/CropMenu.h"

#include <gtest/gtest.h>

using verdalune::display::ui::CropMenu;

namespace {

// iconSizeAt takes radians, and 57.29578 is the number of degrees in one.
float sizeAtDegrees(float degrees)
{
    return CropMenu::iconSizeAt(degrees / 57.29578f);
}

TEST(CropMenu, IconsShrinkIntoTheGapAndGrowOutOfItByWholeDegrees)
{
    // Size falls by 0.025 a degree from 300 to 340 and then rises until 380, which is 20 again.
    // 310.6 counts as 311, giving 0.725.
    const struct
    {
        float degrees, size;
    } cases[] = {{300, 1},         {310, 0.75f}, {310.6f, 0.725f}, {339.5f, 0}, {340, 0}, {350, 0.25f},
                 {350.9f, 0.275f}, {370, 0.75f}, {10, 0.75f},      {20, 1},     {180, 1}, {-30, 0.25f}};
    for (const auto& [degrees, size] : cases)
        EXPECT_NEAR(sizeAtDegrees(degrees), size, 1e-4f) << degrees;
}

TEST(CropMenu, SixCropsToAPageLeaveTwoStepsForTheArrows)
{
    // Steps are 45 degrees. Crop 7 skips two of them and stands at 9 * 45 = 405.
    const struct
    {
        int index;
        float degrees;
    } cases[] = {{1, 45}, {6, 270}, {7, 405}, {12, 630}, {13, 765}};
    for (const auto& [index, degrees] : cases)
        EXPECT_NEAR(CropMenu::getAngleByIndex(index) * 57.29578f, degrees, 1e-3f) << index;
}

} // namespace
