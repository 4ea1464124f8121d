/*
 * Moves the farm's camera by touch, wheel and message, and checks where it comes to rest and how
 * far it is scaled. The camera's position is the offset of the map on the screen, so it moves with
 * the finger and is the negative of the map point in the screen's corner. Most checks compare a
 * position before and after one gesture, with a wait between for motion that goes on after the
 * finger has left.
 */
#include "core/events/CameraEvents.h"
#include "engine/scene/Director.h"
#include "scenarios/ground/GroundFixture.h"

namespace ground_tests {
namespace {

class CameraScenario : public GroundFixture
{
protected:
    static engine::Input& input() { return engine::Director::instance().input(); }

    // Half of the 1138 by 640 screen that the border test below reckons with.
    static constexpr Vec2 kMiddle{569, 320};
};

TEST_F(CameraScenario, ADragPansAndAFlingCoastsToAStop)
{
    startWith("");
    const Vec2 home = camera().position();
    player.drag(kMiddle, {kMiddle + Vec2(120, -60)});
    wait(1);
    EXPECT_LT(camera().position().distanceTo(home + Vec2(120, -60)), 0.1f);

    player.fling(kMiddle, kMiddle - Vec2(200, 0));
    // Read at the moment of release, so that any later shift comes from coasting alone.
    const Vec2 released = camera().position();
    wait(1);
    const Vec2 rest = camera().position();
    EXPECT_LT(rest.x, released.x);
    wait(1);
    // Exact equality proves that the coasting has ended, not merely slowed.
    EXPECT_EQ(camera().position(), rest);
    EXPECT_EQ(clicks.count(), 0);
}

TEST_F(CameraScenario, APinchAndTheWheelZoomAboutTheirPointWithinTheLimits)
{
    startWith(R"({"id":"item_special_garden", "x":-4, "y":186})");
    const Vec2 point = on({-4, 186});
    player.pinch(point, 1.2f);
    EXPECT_NEAR(camera().scaleX(), 1.2f, 0.001f);
    // The garden must stay within a pixel of the point it was zoomed about.
    EXPECT_LT(on({-4, 186}).distanceTo(point), 1);

    const EventRecorder<GROUND_CLICKED> groundClicks;
    const int clicksBefore = clicks.count();
    input().wheelTurned(point, 0.75f);
    wait(1);
    // The wheel multiplies the current scale: 1.2 * 0.75 = 0.9.
    EXPECT_NEAR(camera().scaleX(), 0.9f, 0.001f);
    EXPECT_LT(on({-4, 186}).distanceTo(point), 1);
    EXPECT_EQ(clicks.count() - clicksBefore + groundClicks.count(), 0);

    player.pinch(kMiddle, 3);
    // The limits are 0.5 and 1.5: 0.9 * 3 would be 2.7, and 1.5 * 0.1 would be 0.15.
    EXPECT_EQ(camera().scaleX(), 1.5f);
    player.pinch(kMiddle, 0.1f);
    EXPECT_EQ(camera().scaleX(), 0.5f);
}

TEST_F(CameraScenario, FingersOnOneSpotOrTakenAwayLeaveItUsable)
{
    startWith(R"({"id":"item_special_garden", "x":-4, "y":186})");
    const EventRecorder<EnteredBuildingEditEvent> edits;
    const Vec2 field = on({-4, 186});
    input().touchBegan(0, field);
    input().touchBegan(1, field);
    input().touchMoved(1, field + Vec2(10, 0));
    // The fingers began at distance zero, which gives no ratio to scale by, so the scale must stay
    // at 1.
    EXPECT_EQ(camera().scaleX(), 1);
    player.interrupt();
    wait(1);
    EXPECT_EQ(clicks.count() + edits.count(), 0);

    const Vec2 before = camera().position();
    player.drag(kMiddle, {kMiddle + Vec2(100, 0)});
    EXPECT_NEAR(camera().position().x, before.x + 100, 0.1f);
    player.tap(on({-4, 186}));
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(CameraScenario, TheScreenStaysOverTheMap)
{
    startWith("");
    const auto cornerAfterJumpTo = [this](Vec2 mapPoint) {
        camera().setPosition(-mapPoint);
        wait(0.1);
        // Reads back which map point really lies in the corner after the camera has applied its
        // borders.
        return camera().toLocal({0, 0});
    };
    // A point within the borders is kept; the ones after it are pulled back to the nearest allowed
    // value, and at the far sides the screen's own size is subtracted.
    EXPECT_EQ(cornerAfterJumpTo({5698, 2684}), Vec2(5698, 2684));
    EXPECT_EQ(cornerAfterJumpTo({3500, 2684}), Vec2(3573, 2684));
    EXPECT_NEAR(cornerAfterJumpTo({5698, 0}).y, 1184, 0.5f);
    EXPECT_NEAR(cornerAfterJumpTo({5698, 5000}).y, 4154.9f - 640, 0.5f);
    EXPECT_EQ(cornerAfterJumpTo({20000, 2300}), Vec2(9149 - 1138, 2300));
}

TEST_F(CameraScenario, LockedItObeysOnlyElasticMovesAndBorderScrolls)
{
    startWith("");
    const auto shiftAfter = [this](const auto& message) {
        const Vec2 before = camera().position();
        dispatchEvent(message);
        wait(1);
        const Vec2 shift = camera().position() - before;
        // Rounding drops the small errors of movement in fractions, so that shifts can be compared
        // exactly.
        return Vec2(std::round(shift.x), std::round(shift.y));
    };
    EXPECT_EQ(shiftAfter(MoveCameraMessage{40, -20, false}), Vec2(40, -20));

    camera().lock();
    const Vec2 locked = camera().position();
    player.drag(kMiddle, {kMiddle + Vec2(100, 0)});
    EXPECT_EQ(camera().position(), locked);
    EXPECT_EQ(shiftAfter(MoveCameraMessage{40, -20, false}), Vec2());
    // The third value marks the move as elastic, which is what gets it past the lock.
    EXPECT_EQ(shiftAfter(MoveCameraMessage{40, -20, true}), Vec2(40, -20));
    EXPECT_EQ(shiftAfter(BuildingPlacementReachedScreenBorderEvent{1, 1}), Vec2(-10, 10));
}

} // namespace
} // namespace ground_tests
