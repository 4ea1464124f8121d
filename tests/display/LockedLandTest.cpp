/*
 * Draws locked land from a small content pack written to a temporary folder, then checks which
 * decoration is shown and which region still blocks an area. Unlocking a region must take its
 * decoration away and stop it from being reported, while decoration outside the regions stays. A
 * malformed region file must raise an assertion that names the file.
 */
#include "display/ground/LockedLand.h"

#include "engine/scene/Sprite.h"
#include "engine/storage/Files.h"
#include "support/EventRecorder.h"
#include "support/StageTest.h"

namespace verdalune::display {
namespace {

using testing::ElementsAre;

class LockedLandTest : public support::StageTest
{
protected:
    /// Draws from a content pack that has only these two files, and one picture under every name.
    void draw(const char* regions, const char* decoration)
    {
        // The folder has to exist before the pictures are copied, because three of them go into
        // it.
        std::filesystem::create_directory(pack.path() / "map");
        for (const char* picture : {"tile.png", "map/Big tree.png", "map/Lumber -1.png", "map/gel.png"})
            std::filesystem::copy(support::assetsFolder() / "tile.png", pack.path() / picture);
        engine::files::write(pack.path() / "map/ext.json", regions);
        engine::files::write(pack.path() / "map/ext_stuff.json", decoration);
        // The pack must be complete and set as the assets folder before the land is drawn from it.
        engine::files::setAssetsFolder(pack.path());
        land.draw(scene);
    }

    std::vector<int> depthsOfDecoration() const
    {
        std::vector<int> depths;
        for (const Sprite* sprite : stage.shown<Sprite>())
            depths.push_back(sprite->zOrder());
        return depths;
    }

    support::TemporaryFolder pack;
    LockedLand land;
};

TEST_F(LockedLandTest, DecorationGoesWithTheRegionThatItStandsOnNotTheOneThatItIsDrawnAt)
{
    // Region 1 is the cell (0, 0) and region 2 the cell (0, 1). The tree is drawn at (1, -3), the lumber at (-1, -3).
    draw(R"({"regions":[{"id":1, "color":3, "tiles":[[209, 30]]}, {"id":2, "color":3, "tiles":[[208, 30]]}]})",
         R"({"Big tree.png":[[252, 80]], "Lumber -1.png":[[252, 82]], "gel.png":[[244, 76]]})");
    EXPECT_THAT(depthsOfDecoration(), ElementsAre(9800, 9824, 9888));
    // The area spans cells -1 to 1 both ways and so touches both regions. Region 1 is reported
    // until it is unlocked, then region 2. The area in the next check starts at x 1 and misses
    // both.
    EXPECT_EQ(land.lockedRegionIn({-1, -1, 3, 3}), 1);
    EXPECT_EQ(land.lockedRegionIn({1, 0, 2, 2}), std::nullopt);

    land.unlock(1);
    EXPECT_THAT(depthsOfDecoration(), ElementsAre(9824, 9888));
    EXPECT_EQ(land.lockedRegionIn({-1, -1, 3, 3}), 2);
    land.unlock(2);
    EXPECT_THAT(depthsOfDecoration(), ElementsAre(9824)) << "what stands on no region stays";
}

TEST_F(LockedLandTest, ABadFileAssertsWithItsName)
{
    support::AssertionRecorder assertions;
    // The tile has one number where the other test gives two.
    draw(R"({"regions":[{"id":1, "color":3, "tiles":[[209]]}]})", "{}");
    EXPECT_THAT(assertions.take(), ElementsAre(testing::HasSubstr("map/ext.json")));
}

} // namespace
} // namespace verdalune::display
