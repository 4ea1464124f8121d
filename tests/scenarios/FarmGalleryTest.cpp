/*
 * Starts a young and a grown farm and snaps each, the grown one also from nearer and from farther
 * away.
 */
#include "support/FarmScenario.h"

namespace {

using FarmGalleryScenario = support::FarmScenario;

TEST_F(FarmGalleryScenario, ANewFarm)
{
    start("young");
    stage.snap("farm/young");
}

TEST_F(FarmGalleryScenario, AGrownFarmNearAndFar)
{
    start("grown");
    wait(1);
    stage.snap("farm/grown");
    lookAt({-4, 186}, 1.5f);
    stage.snap("farm/grown-near");
    lookAt({-4, 186}, 0.5f);
    stage.snap("farm/grown-far");
}

} // namespace
