/*
 * Covers the particle renderer at two levels: the geometry of one quad, computed without a scene,
 * and whole effects started by events and judged by pixels, draw calls and pictures. The fixture
 * puts the node into the scene first, so that it is there to receive the events. An unknown effect
 * name must assert without disturbing an effect that is already running.
 */
#include "display/ParticleRendererNode.h"

#include "core/events/EffectMessages.h"
#include "support/EventRecorder.h"
#include "support/StageTest.h"

namespace verdalune::display {
namespace {

using core::events::dispatchEvent;
using core::events::effecte_messages::SpawnParicleSystemEvent;
using engine::Vec2;
using testing::ElementsAre;

class ParticleRendererNodeTest : public support::StageTest
{
protected:
    ParticleRendererNode& node = *scene.add<ParticleRendererNode>();
};

TEST(ParticleQuad, IsFlippedUpwardsTurnedClockwiseAndLeftOutWhenUnseen)
{
    const engine::Picture frame{.size = {20, 10}};
    const Vec2 position{100, 500};

    // The y axis is flipped in a height of 640, so y 500 becomes 140. Half the frame is 10 by 5,
    // which gives x 90 to 110 and y 135 to 145, with the corners running from the lower left
    // through the lower right.
    const auto upright = ParticleRendererNode::quadOf({.position = position}, frame).value();
    EXPECT_THAT(upright.corners, ElementsAre(Vec2(90, 135), Vec2(110, 135), Vec2(110, 145), Vec2(90, 145)));
    EXPECT_EQ(upright.color.a, 255);

    // A quarter turn clockwise takes the first corner's offset from (-10, -5) to (-5, 10), and so
    // to (95, 150).
    const auto turned = ParticleRendererNode::quadOf({.position = position, .rotation = 90}, frame).value();
    EXPECT_LT(turned.corners[0].distanceTo({95, 150}), 0.001f);

    // An alpha of 0.001 is about a quarter of one step out of 255, too faint to draw.
    EXPECT_FALSE(ParticleRendererNode::quadOf({.alpha = 0.001f}, frame));
    EXPECT_FALSE(ParticleRendererNode::quadOf({.scaleX = 0}, frame));
}

TEST_F(ParticleRendererNodeTest, EachEffectLightsItsPointInOneBatchAndEndsByItself)
{
    // The number is the age in seconds at which the effect's picture is taken.
    const std::tuple<std::string, std::string, float> effects[] = {{"Flash Burst 1", "flash-burst", 0.25f},
                                                                   {"Product Pick up", "product-pick-up", 0.2f},
                                                                   {"gift box", "gift-box", 0.6f},
                                                                   {"Level Up", "level-up", 0.55f}};
    const Vec2 point{569, 240};
    for (const auto& [name, picture, prime] : effects) {
        SCOPED_TRACE(name);
        dispatchEvent(SpawnParicleSystemEvent{name, point, 0});
        stage.wait(0.1f);
        EXPECT_GT(stage.pixelAt(point).r, 128);
        // Together with the 0.1 seconds already waited this reaches the age in the table.
        stage.wait(prime - 0.1f);
        EXPECT_EQ(stage.drawList().drawCalls(), 1u);
        stage.snap("particles/" + picture);
        stage.wait(4);
        EXPECT_EQ(stage.drawList().drawCalls(), 0u);
    }
    EXPECT_THAT(stage.takeErrors(), ElementsAre());
}

TEST_F(ParticleRendererNodeTest, AnUnknownEffectAssertsAndLeavesTheOthersRunning)
{
    support::AssertionRecorder assertions;
    dispatchEvent(SpawnParicleSystemEvent{"Level Up", {500, 300}, 3});
    dispatchEvent(SpawnParicleSystemEvent{"Level Down", {500, 300}, 3});
    stage.step();

    EXPECT_THAT(assertions.take(), ElementsAre("invalid particle effect name "));
    EXPECT_GT(stage.drawList().quadCount(), 0u);
}

} // namespace
} // namespace verdalune::display
