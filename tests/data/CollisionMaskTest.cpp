/*
 * Checks which pixels of a saved PNG count as opaque, and what a mask does when its image is
 * missing.
 */
#include "data/CollisionMask.h"

#include "support/EventRecorder.h"
#include "support/Paths.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

namespace verdalune::data {
namespace {

TEST(CollisionMask, OnlyPixelsAboveHalfAlphaAreOpaque)
{
    const support::TemporaryFolder folder;
    const std::string path = folder.path() / "mask.png";
    // One column; from the top its alphas are 255, 128 and 129.
    std::uint8_t pixels[] = {0, 0, 0, 255, 0, 0, 0, 128, 0, 0, 0, 129};
    // The surface is 1 wide and 3 high with 4 bytes a row, and it uses the array directly, so the
    // array must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, 1, 3, 32, 4, SDL_PIXELFORMAT_RGBA32);
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);

    const CollisionMask mask(path);
    EXPECT_TRUE(mask.isOpaque(0, 1));
    // Rows are not counted from 0: y = 2 is the middle one, whose alpha of 128 is just too low.
    EXPECT_FALSE(mask.isOpaque(0, 2));
    EXPECT_TRUE(mask.isOpaque(0, 0));

    support::AssertionRecorder assertions;
    // Building a mask from a missing file raises nothing by itself here; the lookup gives false
    // and one complaint.
    EXPECT_FALSE(CollisionMask(path + ".missing").isOpaque(0, 0));
    EXPECT_THAT(assertions.take(), testing::ElementsAre("index is bigger than image size."));
}

} // namespace
} // namespace verdalune::data
