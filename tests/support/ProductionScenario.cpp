/*
 * Finds buildings on the screen by instance id, brings them into view and taps them, and compares
 * the played farm with the one a new login loads. Points are asked from the graphics anew for each
 * action, since moving the camera makes earlier ones stale.
 */
#include "support/ProductionScenario.h"

#include "display/ui/kit/Nodes.h"
#include "support/FarmFacts.h"

namespace support {

using engine::Vec2;
using namespace verdalune::gameplay;

namespace {

constexpr float kSettlingSeconds = 0.4f;

} // namespace

int ProductionScenario::stockOf(const std::string& productId)
{
    return world().getResourceCount(productId, PRODUCT_COUNTING_METHOD::WITH_RECEIVED);
}

Vec2 ProductionScenario::pointOf(unsigned buildingId) const
{
    return ground().getBuildingGraphics(buildingId)->worldCentre();
}

std::vector<Vec2> ProductionScenario::animalsOf(unsigned shelterId) const
{
    std::vector<Vec2> points;
    for (const auto& child : ground().getBuildingGraphics(shelterId)->getInnerChild()->children()) {
        // Children of the shelter that are not a GroundBuilding are passed over.
        if (const auto* animal = dynamic_cast<const GroundBuilding*>(child.get()))
            points.push_back(animal->worldCentre());
    }
    return points;
}

void ProductionScenario::bringIntoView(unsigned buildingId, std::optional<Vec2> point)
{
    // For a building at (300, 200) that is wanted at (500, 280), the camera's position changes by
    // (200, 80).
    const Vec2 offset = point.value_or(verdalune::display::ui::kit::screenCentre() - Vec2(0, 40)) - pointOf(buildingId);
    camera().setPosition(camera().position() + offset);
    stage.step();
}

void ProductionScenario::tapBuilding(unsigned buildingId)
{
    player.tap(pointOf(buildingId));
    stage.wait(kSettlingSeconds);
}

void ProductionScenario::visitBuilding(unsigned buildingId)
{
    bringIntoView(buildingId);
    tapBuilding(buildingId);
}

void ProductionScenario::expectSameFarmAfterLogin()
{
    settle();
    // Both snapshots use this one time, because the clock runs on while the game restarts.
    const std::int64_t time = device.now();
    // Must be taken before the restart, after which the world holds the server's farm.
    const FarmFacts played(time);
    restart();
    const FarmFacts loaded(time);
    EXPECT_THAT(played.beyond(loaded), testing::IsEmpty()) << "only the client knew this";
    EXPECT_THAT(loaded.beyond(played), testing::IsEmpty()) << "only the server knew this";
}

} // namespace support
