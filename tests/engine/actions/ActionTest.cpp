/*
 * Checks how actions run on a node over time: whether they combine, how exactly they end, what a
 * callback may do to its own action or node, and when they start. Time moves only when the stage
 * is told to wait, so the results are repeatable. The easing curves are tested apart, as plain
 * functions.
 */
#include "support/StageTest.h"

namespace engine {
namespace {

using ActionTest = support::StageTest;

TEST_F(ActionTest, MovesStackWithEachOtherAndWithOutsideChanges)
{
    Node* node = scene.add<Node>();
    node->runAction(act::moveBy(1, {100, 0}, ease::bounceOut));
    node->runAction(act::moveBy(0.5f, {0, 40}));
    stage.wait(0.25f);
    // The moves must add their change to wherever the node is now. If they set positions worked
    // out at the start, this shift would be lost and the end would not be (107, 47).
    node->moveBy({7, 7});
    stage.wait(1);
    EXPECT_LT(node->position().distanceTo({107, 47}), 0.01f);
}

TEST_F(ActionTest, RepeatedPulsesTakeTheirExactTimeAndEndAtTheirTarget)
{
    Node* node = scene.add<Node>();
    bool done = false;
    // One pulse takes 0.2 + 0.2 seconds, as hiding takes no time, so five end at 2.0 and not yet
    // at 1.95.
    const Action pulse = act::sequence({act::scaleTo(0.2f, 0.8f), act::spawn({act::scaleTo(0.2f, 1), act::hide()})});
    node->runAction(act::sequence({act::repeat(pulse, 5), act::call([&] { done = true; })}));
    stage.wait(1.95f);
    EXPECT_FALSE(done);
    stage.wait(0.05f);
    EXPECT_TRUE(done);
    EXPECT_EQ(node->scaleX(), 1);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(ActionTest, ACallbackMayReplaceItsOwnActionOrRemoveItsNode)
{
    constexpr int kTag = 7;
    const WeakRef<Node> node = scene.add<Node>();
    bool wentOn = false;
    // This stops the very sequence that is calling it, so the step after it must not run. The new
    // sequence also ends early, when it removes its node, and wentOn stays false throughout.
    const auto replace = [&] {
        node->stopActions(kTag);
        node->runAction(act::sequence({act::delay(1), act::removeSelf(), act::call([&] { wentOn = true; })}), kTag);
    };
    node->runAction(act::forever(act::sequence({act::call(replace), act::call([&] { wentOn = true; })})), kTag);
    stage.wait(0.5f);
    EXPECT_TRUE(node->hasAction(kTag));
    stage.wait(1);
    EXPECT_FALSE(node);
    EXPECT_FALSE(wentOn);
}

TEST_F(ActionTest, ActionsWaitForTheirNodeToEnterAndAnEndlessInstantRunsOnceAFrame)
{
    // The Ref keeps the node alive while no parent holds it.
    const Ref<Node> node = create<Node>();
    int calls = 0;
    node->runAction(act::forever(act::call([&] { ++calls; })));
    stage.wait(1);
    EXPECT_EQ(calls, 0);
    scene.addChild(node.get());
    stage.wait(1);
    // One second is 60 frames, and the frames before the node entered are not made up for.
    EXPECT_EQ(calls, 60);
}

TEST(Ease, CurvesPassThroughTheirKnownPoints)
{
    // The power curves can be checked by hand: 0.25 to the power 2.5 is 1/32. backOut passes 1 on
    // its way, so values may exceed the target.
    const std::tuple<Ease, float, float> points[] = {
        {ease::sineOut, 1.f / 3, 0.5f},
        {ease::sineInOut, 0.5f, 0.5f},
        {ease::in(2.5f), 0.25f, 1.f / 32},
        {ease::out(2), 0.25f, 0.5f},
        {ease::backOut, 0.58f, 1.1f},
        {ease::bounceOut, 1.5f / 2.75f, 0.75f},
        {ease::bounceIn, 0, 0},
        {ease::exponentialOut, 0.1f, 0.5f},
        {ease::elasticOut(1.5f), 0.375f, 1},
        {ease::cubicInOut, 0.75f, 0.9375f},
    };
    for (const auto& [curve, time, value] : points)
        EXPECT_NEAR(curve(time), value, 0.001f) << "at " << time;
}

} // namespace
} // namespace engine
